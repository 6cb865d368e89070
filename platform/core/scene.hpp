// Scenes: registered by name and build index, loaded at the end of the frame.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/event.hpp"
#include "platform/core/ref.hpp"

namespace pf {

struct SceneInfo {
  std::string name;
  int index = -1;  // build index; -1 for none
};

// Progress of an asynchronous load; done once the new scene has replaced the old.
class SceneLoad : public Tracked {
 public:
  float progress() const { return progress_; }
  bool done() const { return done_; }

 private:
  friend class Engine;
  std::string name_;
  float progress_ = 0;
  bool done_ = false;
};

namespace scene {

// Builds a scene's objects; called with the engine in build mode, so every creation and enable
// callback of the scene runs after the whole scene exists and before any first frame.
using Builder = std::function<void()>;

// Registers a scene; build indices follow registration order from 0. A name registered again
// gets the new builder and keeps its index (a test's own track in place of the game's scene).
int add(std::string name, Builder builder);
SceneInfo active();
int count();
std::string name_of(int index);
int index_of(std::string_view name);

// Replaces the scene at the end of this frame; objects kept across loads stay. An unknown name
// or index is reported and ignored.
void load(std::string_view name);
void load(int index);
// Loads over a few frames with progress 0..0.9, then replaces the scene at a frame's end.
Ref<SceneLoad> load_async(std::string_view name);
Ref<SceneLoad> load_async(int index);

// Raised once per load, after the new scene's creation and enable callbacks and before its
// first frame. Handlers test their own liveness.
Event<const SceneInfo&>& loaded();

}  // namespace scene
}  // namespace pf
