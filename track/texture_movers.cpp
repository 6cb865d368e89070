// Texture scrollers.
#include "track/texture_movers.hpp"

#include <string_view>

#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"

namespace {
// The engine keeps the main texture's offset under its own property name.
std::string_view property_of(const std::string& name) {
  // The result may point into `name`, so it is valid only while the caller's string lives.
  return name == track::k_main_tex ? pf::k_main_texture_property : std::string_view(name);
}
}  // namespace

void MaterialMover::on_late_frame() {
  // The offset advances before the renderer is looked at, so a hidden texture keeps scrolling
  // unseen and shows up where it would have been.
  uvOffset += uvAnimationRate * pf::time::delta();
  pf::Renderer* r = object().get<pf::Renderer>();
  if (!r || !r->enabled()) return;
  if (pf::Material* m = r->material(materialIndex))
    m->set_texture_offset(property_of(textureName), uvOffset);
}

void Forscrolling::on_frame() {
  pf::Renderer* r = object().get<pf::Renderer>();
  if (!r) return;
  // The offset comes straight from the clock, with nothing accumulated: speed 0.5 at 10 s gives 5
  // widths.
  if (pf::Material* m = r->material(0))
    m->set_main_texture_offset({static_cast<float>(pf::time::now() * speed), 0});
}
