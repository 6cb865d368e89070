// EngineSystem: the base of the engine's parts with their own state, hooked into the frame loop.
#pragma once

namespace pf {

class Engine;

// A part of the engine with its own state (physics worlds, input, tweens...), hooked into the
// frame loop. Systems are made on first use and run in ascending order().
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual int order() const { return 0; }
  virtual void begin_frame() {}              // before first-frame callbacks (input is read here)
  virtual void before_step(float /*dt*/) {}  // after physics-step callbacks: transforms -> bodies
  virtual void step(float /*dt*/) {}         // advance the world
  virtual void write_back() {}               // bodies -> transforms
  virtual void dispatch_contacts() {}        // contact and trigger callbacks
  virtual void before_frame_callbacks() {}   // pointer events
  virtual void update(float /*dt*/) {}       // after routines (tweens)
  virtual void draw() {}                     // after late-frame callbacks (drawing, GUI pass)
  virtual void end_frame() {}                // after destruction and scene changes
  virtual void scene_unloading() {}          // the old scene's objects are about to go
};

}  // namespace pf
