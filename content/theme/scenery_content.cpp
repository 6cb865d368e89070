// The background blocks, the drifting clouds and the helicopter that drops its bike stand at
// the start. Blocks and clouds carry bands of the camera's backdrop (the band painter is far
// cheaper than sprites seen at a slant); the stand is a body on a layer that meets the ground
// alone.
#include "content/theme/scenery_content.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "content/art/icons.hpp"
#include "content/art/picture.hpp"
#include "content/bike/bike_tuning.hpp"
#include "content/theme/piece_builders.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/scalar.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/render/backdrop.hpp"
#include "platform/render/renderer.hpp"
#include "track/frame_movers.hpp"
#include "track/intro_sets.hpp"
#include "track/scenery_recyclers.hpp"
#include "track/small_scenery.hpp"

namespace content {
namespace {

using art::mix;
using art::painted;
using art::Picture;
using art::rgb;
using art::Scatter;
using art::shade;
using pf::Color;
using pf::Ref;
using pf::SceneObject;
using pf::Vec2;
using piece::object;
using piece::sprite;

// The blocks stand this far behind the track, nearer than the painted backdrop's other bands, so
// they pass by faster than those and slower than the track.
constexpr float k_block_z = 20;
constexpr float k_block_h = 26;      // m, from below the ground up to the tallest top
constexpr float k_block_foot = -14;  // m below the start, hidden by the ground drawn over it
// From block 1's left end to its marker: the marker starts at the start line.
constexpr float k_marker_in = 58;
constexpr float k_px_per_m = 10;  // painted; shown at twice this on a 720 px screen
constexpr float k_cloud_z = 150;
constexpr float k_cloud_gap_m = (LoopTrack::k_right_m - LoopTrack::k_left_m) / 8;
constexpr float k_cloud_y = 48;           // m above the start
constexpr float k_cloud_px_per_m = 3.7f;  // likewise for the clouds

constexpr float k_two_pi = 2 * pf::k_pi;

// A bumpy line that repeats every `w` px (whole numbers of waves), so blocks side by side join.
float ridge(float x, float w, float base, float a1, float a2, float a3) {
  return base + a1 * std::sin(k_two_pi * 2 * x / w) + a2 * std::sin(k_two_pi * 5 * x / w + 1) +
         a3 * std::sin(k_two_pi * 11 * x / w + 2);
}

// Canyon: red buttes with flat tops over a banded, rolling foot.
void buttes(Picture& p, const ThemeLook& look, float period) {
  const Color rock = shade(mix(look.soil, look.sky_horizon, 0.2f), 0.85f);
  p.columns([&](int x) { return ridge(static_cast<float>(x), period, 150, 14, 8, 3); },
            [&](int, int y) { return (y / 11) % 4 == 0 ? shade(rock, 0.9f) : rock; });
  Scatter s(21);
  for (float x0 = 40; x0 < period - 140;) {
    const float bw = s.range(50, 120), top = s.range(190, static_cast<float>(p.height()) - 6);
    const Color c = shade(rock, s.range(0.82f, 0.95f));
    for (float x : {x0, x0 + period}) {
      p.polygon(std::vector<Vec2>{{x, 120}, {x + bw, 120}, {x + bw - 12, top}, {x + 12, top}}, c);
      p.rect(x + 12, top - 6, x + bw - 12, top, shade(rock, 1.12f));
    }
    x0 += bw + s.range(90, 260);
  }
}

// City: a row of houses with lit windows and pitched roofs, trees between them.
void houses(Picture& p, const ThemeLook& look, float period) {
  const Color grass = shade(look.surface, 0.7f);
  p.columns([&](int x) { return ridge(static_cast<float>(x), period, 140, 6, 4, 2); },
            [&](int, int) { return grass; });
  Scatter s(33);
  for (float x0 = 30; x0 < period - 120;) {
    const float bw = s.range(60, 110), bh = s.range(50, 110);
    const Color wall = shade(mix(look.block, look.sky_horizon, 0.35f), s.range(0.85f, 1.05f));
    const float tx = bw + s.range(20, 50), r = s.range(14, 24);
    for (float x : {x0, x0 + period}) {
      p.rect(x, 120, x + bw, 130 + bh, wall);
      for (float wy = 140; wy + 14 < 120 + bh; wy += 26)
        for (float wx = x + 10; wx + 12 < x + bw - 6; wx += 22)
          p.rect(wx, wy, wx + 10, wy + 14, mix(wall, rgb(255, 236, 160), 0.6f));
      p.polygon(
          std::vector<Vec2>{{x - 6, 130 + bh}, {x + bw + 6, 130 + bh}, {x + bw / 2, 160 + bh}},
          shade(look.roof, 0.85f));
      p.rect(x + tx - 3, 120, x + tx + 3, 150 + r, shade(grass, 0.6f));
      p.disc({x + tx, 150 + r * 1.6f}, r, shade(look.surface, 0.6f));
    }
    x0 += bw + s.range(80, 200);
  }
}

// One block's picture: the theme's 91 m of scenery, repeating.
pf::Ref<pf::Texture> block_picture(const ThemeLook& look) {
  const bool canyon = look.theme == Theme::Canyon;
  const std::string name = canyon ? "Scenery/Canyon block" : "Scenery/City block";
  return painted(name, [look, canyon] {  // painted at first use: its own copies
    const float period = ScenarioCamTrigger::k_spacing_m * k_px_per_m;
    Picture p(static_cast<int>(period), static_cast<int>(k_block_h * k_px_per_m));
    if (canyon)
      buttes(p, look, period);
    else
      houses(p, look, period);
    // Twice the size, texel for texel: the band painter copies texels one to one on a 720 px
    // screen, its fast way.
    Picture big(2 * p.width(), 2 * p.height());
    for (int y = 0; y < big.height(); ++y)
      for (int x = 0; x < big.width(); ++x) big.set(x, y, p.at(x / 2, y / 2));
    return big;
  });
}

// One cloud at the left of a clear strip as long as the gap between two clouds.
pf::Ref<pf::Texture> cloud_picture() {
  return painted("Scenery/Cloud", [] {
    Picture p(static_cast<int>(k_cloud_gap_m * k_cloud_px_per_m), 50);
    const Color c = rgb(255, 255, 255, 0.92f);
    constexpr float k = 0.5f;  // the cloud was drawn 256 texels wide
    for (Vec2 d : {Vec2{60, 40}, Vec2{110, 55}, Vec2{160, 50}, Vec2{200, 38}, Vec2{128, 32}})
      p.disc(d * k, (d.y > 45 ? 38 : 30) * k, c);
    p.rect(40 * k, 10 * k, 220 * k, 40 * k, c);
    return p;
  });
}

// The level camera's backdrop, where scenery bands carried by objects are added.
pf::Backdrop* level_backdrop() {
  Ref<SceneObject> camera = SceneObject::find_with_tag("MainCamera");
  return camera ? camera->get<pf::Backdrop>() : nullptr;
}

// Two blocks side by side from the start, the marker on block 1 hidden like every marker. The
// blocks carry a band of the backdrop: the band painter repeats the picture every 91 m from
// block 1, so the leapfrog moves nothing on the screen.
void build_blocks(const LevelLayout& level, pf::Transform* parent, const ThemeLook& look) {
  Ref<SceneObject> root = object("Scenario", level.start, parent);
  auto& rec = root->add<ScenarioCamTrigger>();
  const float w = ScenarioCamTrigger::k_spacing_m;
  const float left = level.start.x - k_marker_in, foot = level.start.y + k_block_foot;
  for (int i = 0; i < 2; ++i) {
    Ref<SceneObject> block =
        object(i == 0 ? "Scenario1" : "Scenario2", {left + w * static_cast<float>(i), foot},
               &root->transform(), k_block_z);
    (i == 0 ? rec.scenario1 : rec.scenario2) = block;
  }
  rec.scenario1->add<Disableallrenderers>();
  Ref<SceneObject> marker =
      object("Scenario1Trigger", {level.start.x, foot}, &rec.scenario1->transform(), k_block_z);
  sprite(*marker, {1, 1}, {1, 0, 0, 1});  // seen while the level is laid out
  marker->add<ScenarioTrigger>();
  rec.scenario1Trigger = marker;
  if (pf::Backdrop* b = level_backdrop()) {
    b->carried.push_back({block_picture(look), &rec.scenario1->transform(), w});
  }
}

// Eight clouds, 160 m apart, drifting left across the sky and round again. They carry one band
// of the backdrop, a cloud every 160 m from the first one's place, which is where the others
// are: they move alike, and the wrap keeps their spacing.
void build_clouds(const LevelLayout& level, pf::Transform* parent) {
  Ref<SceneObject> row = object("Clouds", level.start, parent);
  auto& loop = row->add<LoopTrack>();
  for (int i = 0; i < 8; ++i) {
    const float x = LoopTrack::k_left_m + k_cloud_gap_m * (static_cast<float>(i) + 0.5f);
    Ref<SceneObject> cloud =
        object("Cloud", {x, level.start.y + k_cloud_y}, &row->transform(), k_cloud_z);
    loop.Objects.emplace_back(&cloud->transform());
  }
  if (pf::Backdrop* b = level_backdrop())
    b->carried.push_back({cloud_picture(), loop.Objects.front(), k_cloud_gap_m});
}

// The intro set: a helicopter hovering over the start with its searchlight on for a moment,
// flying off as the stand it carried drops to the ground beside the bike.
SceneObject& helicopter_set() {
  SceneObject& root = *SceneObject::create("Helicopterset");
  auto& set = root.add<Introset>();
  Ref<SceneObject> heli = object("Helicopter", {-4, 8}, &root.transform(), 6);
  sprite(*heli, {5, 2.2f}, rgb(200, 60, 40));
  Ref<SceneObject> tail = object("Tail", {-7.5f, 8.4f}, &heli->transform(), 6);
  sprite(*tail, {3.2f, 0.5f}, rgb(170, 50, 35));
  Ref<SceneObject> rotor = object("Rotor", {-4, 9.4f}, &heli->transform(), 6);
  sprite(*rotor, {7, 0.25f}, rgb(40, 40, 44));
  rotor->add<objectRotation>().Y_axsis = 25;
  Ref<SceneObject> beam = object("Searchlight", {-3, 3.5f}, &heli->transform(), 6);
  sprite(*beam, {2.4f, 8}, rgb(255, 250, 200, 0.35f));
  auto& off = beam->add<Disableit>();
  off.Timevalue = 3;
  heli->add<MovingTrain>().val = {0.06f, 0.025f, 0};  // m a frame: away up the track
  Ref<SceneObject> stand = object("Bikestand", {-4, 5.2f}, &root.transform(), 1.5f);
  sprite(*stand, {2.6f, 0.6f}, rgb(120, 80, 40));
  stand->set_layer(tuning::k_layer_scenery2d);
  stand->add<pf::BoxCollider2D>(Vec2{2.6f, 0.6f});
  auto& body = stand->add<pf::Body2D>();
  body.set_kinematic(true);
  body.set_mass(20);
  set.Bikestandobj = &body;
  return root;
}

}  // namespace

void register_intro_set() {
  pf::res::add_template(CreateIntroset::k_resource, helicopter_set);
}

void build_scenery(const LevelLayout& level, pf::Transform* parent, const ThemeLook& look) {
  build_blocks(level, parent, look);
  build_clouds(level, parent);
  object("Introset", level.start, parent)->add<CreateIntroset>();
}

}  // namespace content
