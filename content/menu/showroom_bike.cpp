// The showroom bike's picture, redrawn when the garage dresses its rider.
#include "content/menu/showroom_bike.hpp"

#include "content/bike/bike_catalogue.hpp"
#include "content/bike/bike_look.hpp"
#include "platform/render/material.hpp"

namespace content {
namespace {

std::string texture_name(const pf::Renderer* r) {
  const pf::Material* m = r ? r->drawn_material(0) : nullptr;
  return m ? m->main_texture : std::string();
}

}  // namespace

void ShowroomBikeLook::refresh() {
  if (!card) return;
  const std::string worn = texture_name(helmet.get()) + "|" + texture_name(jersey.get()) + "|" +
                           texture_name(pants.get());
  Picture& p = picture_;
  if (p.sprite && worn == p.worn) return;
  p.worn = worn;
  const std::string name = "Showroom/" + bike_resource(index);
  const RiderPaint paint = paint_of(helmet.get(), jersey.get(), pants.get());
  // The old picture goes as the new one takes its place; the canvas drops its copy of a freed
  // texture.
  p.texture = draw_bike_picture(name + " texture", index, paint, k_px_per_m);
  const auto w = static_cast<float>(p.texture->width()),
             h = static_cast<float>(p.texture->height());
  p.sprite = std::make_shared<pf::Sprite>(name, p.texture.get(), pf::Rect{0, 0, w, h},
                                          pf::Vec2{k_bike_picture_origin_m.x / k_bike_picture_m.x,
                                                   k_bike_picture_origin_m.y / k_bike_picture_m.y});
  card->sprite = p.sprite.get();
  card->size = k_bike_picture_m;
}

}  // namespace content
