// Renderers: what an object draws with (materials, order), sprites and meshes. State only for
// now; the drawing pass reads it.
#pragma once

#include <iterator>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/material.hpp"
#include "platform/render/texture.hpp"

namespace pf {

class Renderer : public Copyable<Renderer> {
 public:
  int sorting_order = 0;  // within a render queue, larger draws later

  // Enabled, and its object active.
  bool visible() const;

  // Shared materials may be used by many renderers: editing one changes them all.
  int material_count() const { return static_cast<int>(shared_.size()); }
  Material* shared_material(int i) const;
  void set_shared_materials(std::vector<std::shared_ptr<Material>> materials);
  // Replaces a slot (growing the list if needed) and drops that slot's instance.
  void set_shared_material(int i, std::shared_ptr<Material> material);
  // This renderer's own copy of slot i, made from the shared one on first access and named
  // "<name> (Instance)", so edits stay on this object. nullptr for a missing slot.
  Material* material(int i = 0);
  bool has_instance(int i) const;
  // What slot i draws with: the instance if one was made, else the shared material.
  const Material* drawn_material(int i) const;

 private:
  // Copies share the shared materials and get their own copy of any instance. A list keeps
  // instances where they are when slots are added, and unlike a deque it allocates nothing
  // while empty (a level builds hundreds of renderers); slots are few, so the walk is short.
  std::optional<Material>& instance(int i) { return *std::next(instances_.begin(), i); }
  const std::optional<Material>& instance(int i) const {
    return *std::next(instances_.begin(), i);
  }

  std::vector<std::shared_ptr<Material>> shared_;
  std::list<std::optional<Material>> instances_;  // parallel to shared_, empty until made
};

class SpriteRenderer : public Copyable<SpriteRenderer, Renderer> {
 public:
  Ref<Sprite> sprite;
  Vec2 size{1, 1};  // world units
  Color color;      // multiplies the material's colour
};

class MeshRenderer : public Copyable<MeshRenderer, Renderer> {
 public:
  std::string mesh;  // mesh asset name
};

class Sketch;

// A look drawn by code: the scene drawer calls sketch() on the world plane at the object's z
// instead of drawing the object's colliders. This base draws nothing, which suits a part whose
// look another object's sketch draws: it still carries the part's material and its on/off
// switch.
class SketchRenderer : public Copyable<SketchRenderer, Renderer> {
 public:
  virtual void sketch(Sketch&) const {}
};

}  // namespace pf
