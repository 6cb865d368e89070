// Animation clips for pages and panels: keyframed offsets, alpha and scale that an Animator plays
// when one of its triggers fires ("Setin" slides a page in, "Setout" slides it out, ...).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine_system.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/resources.hpp"
#include "platform/math/vec.hpp"

namespace pf {

class Engine;

class Animator;
class SceneObject;

enum class ClipProperty {
  OffsetX,  // added to the rest position's x (a UI rect's position, else the local position)
  OffsetY,
  Alpha,  // the alpha of every UI graphic under the animated object
  Scale,  // uniform local scale
};

struct ClipTrack {
  ClipProperty property;
  std::vector<std::pair<float, float>> keys;  // (seconds, value), in time order; linear between
  float value_at(float t_s) const;
};

class AnimationClip : public Asset {
 public:
  AnimationClip(std::string name, std::vector<ClipTrack> tracks);
  float length_s() const { return length_s_; }  // the last key's time
  const std::vector<ClipTrack>& tracks() const { return tracks_; }

 private:
  std::vector<ClipTrack> tracks_;
  float length_s_ = 0;
};

// Registers a clip under its own name.
void add_clip(AnimationClip clip);

// Plays the clips of animators, in game time: a trigger mapped to a clip starts it from its
// beginning (a running clip is replaced); the clip's last values stay once it ends.
class ClipPlayer : public EngineSystem {
 public:
  explicit ClipPlayer(Engine& engine) : engine_(&engine) {}
  int order() const override { return 95; }  // after routines, before late-frame callbacks
  void update(float dt) override;

 private:
  Engine* engine_;
  std::vector<Ref<Animator>> playing_;  // this frame's list (a clip may change the engine's)
};

// Applies `clip` at time t to `object` (exposed for tests and editors).
void apply_clip(const AnimationClip& clip, float t_s, SceneObject& object);

}  // namespace pf
