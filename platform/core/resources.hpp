// Resources by path: object templates (copied on creation) and typed assets.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/ref.hpp"
#include "platform/math/quat.hpp"
#include "platform/math/vec.hpp"

namespace pf {

class SceneObject;

// Base of loadable assets (textures, fonts, clips...).
class Asset : public Tracked {
 public:
  explicit Asset(std::string name = {}) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

namespace res {

// Registers a template built on first use by `build`, which creates the template's objects
// (they are never active and never found) and returns the root.
void add_template(std::string path, std::function<SceneObject&()> build);
// Registers an asset under a path.
void add_asset(std::string path, std::unique_ptr<Asset> asset);
bool exists(std::string_view path);

// The template itself (for fields that hold one), or none.
Ref<SceneObject> get_template(std::string_view path);
// A live copy of the template named after it followed by "(Clone)", at the template's pose or
// the given one; none (with a warning) when the path is missing.
Ref<SceneObject> create(std::string_view path);
Ref<SceneObject> create(std::string_view path, Vec3 position, Quat rotation);

Asset* find_asset(std::string_view path);
// The asset if it is of kind T, else none.
template <class T>
Ref<T> load(std::string_view path) {
  return Ref<T>(dynamic_cast<T*>(find_asset(path)));
}

}  // namespace res
}  // namespace pf
