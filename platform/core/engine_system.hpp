// EngineSystem: the base of the engine's parts with their own state, hooked into the frame loop.
#pragma once

#include <type_traits>
#include <utility>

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

// The frame loop's calls into the systems; each pass calls only the systems that override it.
enum class Stage {
  BeginFrame,
  BeforeStep,
  Step,
  WriteBack,
  DispatchContacts,
  BeforeFrameCallbacks,
  Update,
  Draw,
  EndFrame,
  SceneUnloading,
};
constexpr int k_stages = 10;
constexpr unsigned stage_bit(Stage s) {
  return 1u << static_cast<unsigned>(s);
}

namespace detail {
// A stage counts as overridden unless its member pointer plainly names EngineSystem's own (an
// override the check cannot see, such as a private one, counts as overridden).
template <class S, Stage stage>
constexpr bool keeps_stage() {
  if constexpr (stage == Stage::BeginFrame) {
    return requires {
      requires std::is_same_v<decltype(&S::begin_frame), void (EngineSystem::*)()>;
    };
  } else if constexpr (stage == Stage::BeforeStep) {
    return requires {
      requires std::is_same_v<decltype(&S::before_step), void (EngineSystem::*)(float)>;
    };
  } else if constexpr (stage == Stage::Step) {
    return requires {
      requires std::is_same_v<decltype(&S::step), void (EngineSystem::*)(float)>;
    };
  } else if constexpr (stage == Stage::WriteBack) {
    return requires {
      requires std::is_same_v<decltype(&S::write_back), void (EngineSystem::*)()>;
    };
  } else if constexpr (stage == Stage::DispatchContacts) {
    return requires {
      requires std::is_same_v<decltype(&S::dispatch_contacts), void (EngineSystem::*)()>;
    };
  } else if constexpr (stage == Stage::BeforeFrameCallbacks) {
    return requires {
      requires std::is_same_v<decltype(&S::before_frame_callbacks), void (EngineSystem::*)()>;
    };
  } else if constexpr (stage == Stage::Update) {
    return requires {
      requires std::is_same_v<decltype(&S::update), void (EngineSystem::*)(float)>;
    };
  } else if constexpr (stage == Stage::Draw) {
    return requires {
      requires std::is_same_v<decltype(&S::draw), void (EngineSystem::*)()>;
    };
  } else if constexpr (stage == Stage::EndFrame) {
    return requires {
      requires std::is_same_v<decltype(&S::end_frame), void (EngineSystem::*)()>;
    };
  } else {
    return requires {
      requires std::is_same_v<decltype(&S::scene_unloading), void (EngineSystem::*)()>;
    };
  }
}
template <class S, int... I>
constexpr unsigned overridden_stages(std::integer_sequence<int, I...>) {
  return ((keeps_stage<S, static_cast<Stage>(I)>() ? 0u : stage_bit(static_cast<Stage>(I))) | ...);
}
template <class S>
constexpr unsigned overridden_stages() {
  return overridden_stages<S>(std::make_integer_sequence<int, k_stages>{});
}
}  // namespace detail

}  // namespace pf
