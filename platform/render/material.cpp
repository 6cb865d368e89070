// Material: texture offsets by property name.
#include "platform/render/material.hpp"

namespace pf {

Vec2 Material::texture_offset(std::string_view property) const {
  auto it = offsets_.find(property);
  return it == offsets_.end() ? Vec2{} : it->second;
}

// Even a zero offset adds an entry, which operator== compares, so the material then differs from
// one where the property was never set.
void Material::set_texture_offset(std::string_view property, Vec2 offset) {
  auto it = offsets_.find(property);
  if (it == offsets_.end())
    offsets_.emplace(std::string(property), offset);
  else
    it->second = offset;
}

}  // namespace pf
