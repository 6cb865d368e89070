// Material: the look of a renderer (tint, texture and its offsets, draw queue) as a plain value.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/vec.hpp"

namespace pf {

// The property the main texture's offset is kept under.
inline constexpr std::string_view k_main_texture_property = "main_texture";

// Opaque things draw at the default queue; larger queues draw later (over them).
inline constexpr int k_default_render_queue = 2000;

struct Material {
  std::string name;
  Color color;               // tint, opaque white by default
  std::string main_texture;  // texture asset name; empty for none
  int render_queue = k_default_render_queue;
  // The colour of upward faces and of the band along a ground line's top (grass on soil);
  // clear means a darker shade of `color`.
  Color top_color{0, 0, 0, 0};

  // Offset of a texture property in texture coordinates (1 = the texture's full size); zero
  // for a property never set. Scrolling belts and water animate these.
  Vec2 texture_offset(std::string_view property) const;
  void set_texture_offset(std::string_view property, Vec2 offset);
  Vec2 main_texture_offset() const { return texture_offset(k_main_texture_property); }
  void set_main_texture_offset(Vec2 offset) { set_texture_offset(k_main_texture_property, offset); }

  friend bool operator==(const Material&, const Material&) = default;

 private:
  std::map<std::string, Vec2, std::less<>> offsets_;
};

// A new shareable material of one colour.
inline std::shared_ptr<Material> make_material(std::string name, Color color) {
  auto m = std::make_shared<Material>();
  m->name = std::move(name);
  m->color = color;
  return m;
}

}  // namespace pf
