// The menu's cart ride. Road 2 is laid in pieces as long as a whole share of its 447.2114-unit
// run, so its jump back lands every dash and post where another stood. Road 1 is the land, still.
#include "content/menu/cart_ride.hpp"

#include <string>

#include "content/art/picture.hpp"
#include "content/theme/theme_look.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "track/scenery_recyclers.hpp"
#include "track/small_scenery.hpp"

namespace content {
namespace {

using pf::Ref;
using pf::SceneObject;
using pf::Vec3;

constexpr int k_pieces_per_run = 40;
constexpr float k_piece_m = menuCartRide::k_front_z / k_pieces_per_run;  // 11.18 m
constexpr float k_road_w = 8;
// The cart stands just beyond the run's front end, looking back along it (down -z), so the road
// coming on along +z comes towards it.
constexpr float k_cart_z = menuCartRide::k_front_z + 6;

// A box drawn by its renderer alone: the collider gives the shape and stays out of the world.
SceneObject& slab(const char* name, pf::Transform* parent, Vec3 size, Vec3 at,
                  const std::shared_ptr<pf::Material>& look) {
  SceneObject& o = *SceneObject::create(name, parent);
  o.transform().set_local_position(at);
  o.add<pf::BoxCollider3D>(size).set_enabled(false);
  o.add<pf::MeshRenderer>().set_shared_materials({look});
  return o;
}

}  // namespace

void build_cart_ride() {
  const ThemeLook& look = theme_look(Theme::Canyon);
  Ref<SceneObject> ride = SceneObject::create("CartRide");
  auto& roads = ride->add<menuCartRide>();

  Ref<SceneObject> cart = SceneObject::create("CartCamera", &ride->transform());
  // High enough and narrow enough that the nearest ground in view lies beyond the piece of road
  // that crosses the cart (the drawer leaves out a piece with a corner behind the lens).
  cart->transform().set_position({0, 4, k_cart_z});
  cart->transform().look_at({0, 3.2f, 0});
  auto& camera = cart->add<pf::Camera>();
  camera.field_of_view_deg = 32;
  camera.depth = -1;  // under everything else the menu draws
  add_backdrop(*cart, look);
  cart->add<Cardrifting>();

  // The land either side, still; its near end stops short of the cart.
  SceneObject& land = *SceneObject::create("mainRoad1", &ride->transform());
  roads.mainRoad1 = &land;
  auto sand = pf::make_material("CartRideLand", look.surface);
  for (float side : {-1.0f, 1.0f})
    slab("Land", &land.transform(), {200, 0.2f, 1200}, {side * (100 + k_road_w / 2), -0.1f, -150},
         sand);

  // The road in pieces from well ahead up to the cart: asphalt, a centre dash, a post each side.
  SceneObject& road = *SceneObject::create("mainRoad2", &ride->transform());
  roads.mainRoad2 = &road;
  auto asphalt = pf::make_material("CartRideRoad", art::rgb(70, 64, 66));
  auto paint = pf::make_material("CartRideDash", art::rgb(240, 230, 200));
  auto post = pf::make_material("CartRidePost", art::rgb(230, 230, 235));
  for (int i = -k_pieces_per_run; i < k_pieces_per_run; ++i) {
    const float z = (static_cast<float>(i) + 0.5f) * k_piece_m;
    slab("RoadPiece", &road.transform(), {k_road_w, 0.1f, k_piece_m}, {0, 0, z}, asphalt);
    slab("Dash", &road.transform(), {0.35f, 0.06f, k_piece_m * 0.4f}, {0, 0.08f, z}, paint);
    for (float side : {-1.0f, 1.0f})
      slab("Post", &road.transform(), {0.35f, 1.4f, 0.35f}, {side * (k_road_w / 2 + 0.6f), 0.7f, z},
           post);
  }
}

}  // namespace content
