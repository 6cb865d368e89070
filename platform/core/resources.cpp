// Resource registry: templates built on first use, copied on creation.
#include "platform/core/resources.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"

namespace pf::res {

// Two path-keyed tables held by the current engine back these functions, one for templates and one
// for assets. Both forms of create() go through get_template(), which builds the root on demand,
// and hand the result to SceneObject::copy(); find_asset() returns the stored asset itself.
// Registering a path again replaces its entry, and one path may name both a template and an asset.
void add_template(std::string path, std::function<SceneObject&()> build) {
  Engine::current().templates()[std::move(path)] = {std::move(build), nullptr};
}

void add_asset(std::string path, std::unique_ptr<Asset> asset) {
  Engine::current().assets()[std::move(path)] = std::move(asset);
}

bool exists(std::string_view path) {
  Engine& e = Engine::current();
  const std::string key(path);
  return e.templates().count(key) || e.assets().count(key);
}

Ref<SceneObject> get_template(std::string_view path) {
  Engine& e = Engine::current();
  auto it = e.templates().find(std::string(path));
  if (it == e.templates().end()) return {};
  auto& entry = it->second;
  // Later calls find the root set and skip the builder. With an empty builder the root stays null,
  // so the returned Ref reads as none.
  if (!entry.root && entry.build) {
    e.begin_template_build();
    entry.root = &entry.build();
    e.end_template_build();
  }
  return Ref<SceneObject>(entry.root);
}

Ref<SceneObject> create(std::string_view path) {
  Ref<SceneObject> t = get_template(path);
  if (!t) {
    log::warn("no resource '" + std::string(path) + "'");
    return {};
  }
  return SceneObject::copy(*t);
}

Ref<SceneObject> create(std::string_view path, Vec3 position, Quat rotation) {
  Ref<SceneObject> t = get_template(path);
  if (!t) {
    log::warn("no resource '" + std::string(path) + "'");
    return {};
  }
  return SceneObject::copy(*t, position, rotation);
}

Asset* find_asset(std::string_view path) {
  Engine& e = Engine::current();
  auto it = e.assets().find(std::string(path));
  return it == e.assets().end() ? nullptr : it->second.get();
}

}  // namespace pf::res
