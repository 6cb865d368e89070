// Scene registry and loading facade over the current engine.
#include "platform/core/scene.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace pf::scene {

// Scenes sit in the current engine's table, and the position in it is the build index. add()
// either swaps a builder in place or appends, so it leaves existing indices unchanged. Names are
// resolved by a linear search in index_of(), and plain and asynchronous loads both end in the
// engine's request_load().
int add(std::string name, Builder builder) {
  auto& table = Engine::current().scene_table();
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].name == name) {
      table[i].build = std::move(builder);
      return static_cast<int>(i);
    }
  table.push_back({std::move(name), std::move(builder)});
  return static_cast<int>(table.size()) - 1;
}

SceneInfo active() {
  return Engine::current().active_scene();
}
int count() {
  return static_cast<int>(Engine::current().scene_table().size());
}

std::string name_of(int index) {
  auto& table = Engine::current().scene_table();
  // Tested as a signed value first, because a negative index cast to size_t would become a huge
  // position.
  if (index < 0 || index >= static_cast<int>(table.size())) return {};
  return table[static_cast<size_t>(index)].name;
}

int index_of(std::string_view name) {
  auto& table = Engine::current().scene_table();
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].name == name) return static_cast<int>(i);
  return -1;
}

void load(std::string_view name) {
  const int index = index_of(name);
  if (index < 0) {
    log::error("scene '" + std::string(name) + "' is not registered; load ignored");
    return;
  }
  load(index);
}

void load(int index) {
  // The empty Ref stands for a load without a SceneLoad to report progress to.
  Engine::current().request_load(index, {});
}

Ref<SceneLoad> load_async(int index) {
  Engine& e = Engine::current();
  // Checked before new_scene_load() runs, so a rejected index creates no SceneLoad.
  if (index < 0 || index >= count()) {
    log::error("scene " + std::to_string(index) + " is not registered; load ignored");
    return {};
  }
  Ref<SceneLoad> ref(&e.new_scene_load());
  e.request_load(index, ref);
  return ref;
}

Ref<SceneLoad> load_async(std::string_view name) {
  const int index = index_of(name);
  if (index < 0) {
    log::error("scene '" + std::string(name) + "' is not registered; load ignored");
    return {};
  }
  return load_async(index);
}

Event<const SceneInfo&>& loaded() {
  return Engine::current().scene_loaded();
}

}  // namespace pf::scene
