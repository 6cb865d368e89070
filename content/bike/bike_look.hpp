// How the bikes and their riders look: the motorbike (frame, tank, seat, engine, exhaust, the
// fork and the swing arm that follow the wheels, spoked wheels that turn) and the rider (helmet,
// jersey, gloves, trousers, boots; hands on the grips, feet on the pegs), drawn by code for the
// level's bikes, the crash's ragdoll and the bike page's pictures alike.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/core/ref.hpp"
#include "platform/core/transform.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/texture.hpp"

namespace content {

// The bike's own colours.
struct BikePaint {
  pf::Color body{0.85f, 0.15f, 0.1f, 1};  // frame, tank and panels
  pf::Color tyres{0.1f, 0.1f, 0.12f, 1};
};

// The rider's outfit as drawn: each slot's colour, and its texture when it has one (the jersey
// and the trousers wear theirs; the helmet takes its main colour from it).
struct RiderPaint {
  pf::Color helmet{1, 1, 1, 1}, jersey{1, 1, 1, 1}, pants{1, 1, 1, 1};
  const pf::Texture* helmet_texture = nullptr;
  const pf::Texture* jersey_texture = nullptr;
  const pf::Texture* pants_texture = nullptr;
};

// The outfit that three renderers (helmet, jersey, trousers) carry: their materials' colours
// and main textures.
RiderPaint paint_of(const pf::Renderer* helmet, const pf::Renderer* jersey,
                    const pf::Renderer* pants);

// The motorbike and its rider, drawn on the bike's body (a child at its origin), reading the
// wheels and the animated rider's torso and helmet each frame. The rider shows while the jersey's
// renderer does: a crash switches it off and the ragdoll shows instead.
class BikeLook : public pf::Copyable<BikeLook, pf::SketchRenderer> {
 public:
  BikePaint paint;
  pf::Ref<pf::Transform> front_wheel, rear_wheel;
  pf::Ref<pf::Transform> hips, head;            // the animated rider's torso and helmet
  pf::Ref<pf::Renderer> helmet, jersey, pants;  // its outfit

  void sketch(pf::Sketch& sketch) const override;
};

// The ragdoll drawn as the same figure: torso, helmet and two-part arms and legs that end where
// the ragdoll's limbs end. On the ragdoll's root; shown while its renderer is on (a crash turns
// it on).
class RagdollLook : public pf::Copyable<RagdollLook, pf::SketchRenderer> {
 public:
  struct Limb {
    pf::Ref<pf::Transform> part;  // hangs from the top of its box
    float length_m = 0.5f;
  };
  pf::Ref<pf::Transform> hips, head;
  // Far arm, near arm, far leg, near leg.
  std::array<Limb, 4> limbs;
  pf::Ref<pf::Renderer> helmet, jersey, pants;

  void sketch(pf::Sketch& sketch) const override;
};

// Bike pictures show the bike at rest from the side with its rider, on a clear background,
// k_bike_picture_m wide and high (m), the bike's body origin k_bike_picture_origin_m (m) from the
// picture's bottom left corner.
inline constexpr pf::Vec2 k_bike_picture_m{3.0f, 2.5f};
inline constexpr pf::Vec2 k_bike_picture_origin_m{1.56f, 0.9f + 1.0f / 15};

// Bike `index` of the catalogue, its rider dressed in `rider`, drawn as in the levels at px_per_m
// pixels to the metre, as a texture called `name`.
std::unique_ptr<pf::Texture> draw_bike_picture(std::string name, int index, const RiderPaint& rider,
                                               float px_per_m);

// A picture of bike `index` of the catalogue with its rider in that bike's outfit: a sprite made
// on first use and kept under the name "BikeArt/Bike_<index + 1>" (its texture under that name
// followed by " texture").
pf::Ref<pf::Sprite> bike_picture(int index);

}  // namespace content
