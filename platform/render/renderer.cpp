// Renderers: shared materials and the per-object instances made from them.
#include "platform/render/renderer.hpp"

#include "platform/core/scene_object.hpp"

namespace pf {

bool Renderer::visible() const {
  return enabled() && object().active_in_hierarchy();
}

Material* Renderer::shared_material(int i) const {
  if (i < 0 || i >= material_count()) return nullptr;
  return shared_[static_cast<size_t>(i)].get();
}

void Renderer::set_shared_materials(std::vector<std::shared_ptr<Material>> materials) {
  shared_ = std::move(materials);
  // Cleared first, since resize alone would keep old instances and drawn_material() would go on
  // showing them.
  instances_.clear();
  instances_.resize(shared_.size());
}

void Renderer::set_shared_material(int i, std::shared_ptr<Material> material) {
  if (i < 0) return;
  const size_t slot = static_cast<size_t>(i);
  if (slot >= shared_.size()) {
    // Both lists grow together to stay parallel. Setting slot 2 of an empty renderer leaves slots
    // 0 and 1 null.
    shared_.resize(slot + 1);
    instances_.resize(slot + 1);
  }
  shared_[slot] = std::move(material);
  instance(i).reset();
}

Material* Renderer::material(int i) {
  Material* shared = shared_material(i);
  if (!shared) return nullptr;
  std::optional<Material>& inst = instance(i);
  if (!inst) {
    // Copied once: later edits to the shared material do not reach this slot until a shared
    // material setter drops the instance.
    inst = *shared;
    inst->name = shared->name + " (Instance)";
  }
  return &*inst;
}

bool Renderer::has_instance(int i) const {
  // The range tests come first, because instance() would walk past the end of the list.
  return i >= 0 && i < material_count() && instance(i).has_value();
}

const Material* Renderer::drawn_material(int i) const {
  if (has_instance(i)) return &*instance(i);
  return shared_material(i);
}

}  // namespace pf
