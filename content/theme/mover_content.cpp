// The endless movers as scene content. Scenery stands a little behind the track (the ground and
// the bikes draw over it) and has no colliders, so it never touches a ride.
#include "content/theme/mover_content.hpp"

#include <memory>
#include <string>

#include "content/theme/mover_textures.hpp"
#include "content/theme/piece_builders.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/renderer.hpp"
#include "track/clock_movers.hpp"
#include "track/frame_movers.hpp"
#include "track/texture_movers.hpp"
#include "track/tween_movers.hpp"

namespace content {
namespace {

using pf::Ref;
using pf::SceneObject;
using pf::Vec2;
using piece::block;
using piece::k_dark;
using piece::k_steel;
using piece::object;
using piece::sprite;

// Turns each layout piece whose verb is in a table into scene objects with one mover component.
// The builders run once and only fill in that component's fields from the piece's numbers and
// points, so all later motion comes from the component. Pieces meant to be ridden start from
// block(), which gives them a collider on the track plane, while scenery starts from prop() or
// object() and gets none. Where something swings or travels as a group, the mover sits on a parent
// object and the visible parts are its children. Positions are layout coordinates even for
// children.
constexpr float k_behind = 1;  // m behind the track plane, for scenery
// Posts and masts reach this far down: the ground, drawn over the scenery, hides what is below.
constexpr float k_post = 12;

constexpr pf::Color k_rope{0.6f, 0.5f, 0.3f, 1};
constexpr pf::Color k_wood{0.55f, 0.35f, 0.15f, 1};
constexpr pf::Color k_red{0.8f, 0.2f, 0.15f, 1};
constexpr pf::Color k_gold{0.95f, 0.75f, 0.2f, 1};

// A flat piece of scenery: a tinted rectangle (or picture) at `at`, behind the track.
Ref<SceneObject> prop(const std::string& name, Vec2 at, Vec2 size, pf::Color c,
                      pf::Transform* parent, pf::Ref<pf::Sprite> picture = {}) {
  Ref<SceneObject> o = object(name, at, parent, k_behind);
  sprite(*o, size, c, std::move(picture));
  return o;
}

// A rod from a pivot at `top` hanging `length` down to a weight, under `pivot`.
void hang(SceneObject& pivot, Vec2 top, float length, float rod_w, pf::Color rod, Vec2 weight_size,
          pf::Color weight, pf::Ref<pf::Sprite> picture) {
  // The rod's centre is half its length down, so its upper end sits on the pivot, and the weight
  // is centred on its lower end. With top y 10 and length 4 the rod runs from 10 to 6 and the
  // weight is centred at 6.
  prop("Rod", top - Vec2{0, length / 2}, {rod_w, length}, rod, &pivot.transform());
  prop("Weight", top - Vec2{0, length}, weight_size, weight, &pivot.transform(),
       std::move(picture));
}

// The box is read in an unusual way here: its centre is the pivot, its height the rod's length and
// its width the diameter of the weight.
void build_pendulum(const LevelPiece& p, pf::Transform* parent) {
  Ref<SceneObject> pivot = object("Pendulum", p.box.centre, parent, k_behind);
  auto& pend = pivot->add<Pend>();
  pend.Angles = {0, 0, 1};
  // The sign is flipped, so 30 in the layout becomes an angle of -30.
  pend.angle = -p.numbers[0];
  pend.speed = p.numbers[1];
  hang(*pivot, p.box.centre, p.box.size.y, 0.12f, k_dark, {p.box.size.x, p.box.size.x}, k_steel,
       disc_sprite());
  // A child of the layout and not of the pivot, so the swing doesn't carry it.
  prop("Pivot", p.box.centre, {0.5f, 0.5f}, k_dark, parent, disc_sprite());
}

// The block starts at the box centre, and points[0] is the other end as a position, not an offset.
// Its z of 0 matches the depth block() uses, which keeps the platform on the track plane.
void build_pingpong(const LevelPiece& p, pf::Transform* parent) {
  Ref<SceneObject> o = block("PingPongPlatform", p.box.centre, p.box.size, k_gold, parent);
  auto& move = o->add<pingPongMove>();
  move.endPos = {p.points[0].x, p.points[0].y, 0};
  move.speed = p.numbers[0];
}

void build_rocker(const LevelPiece& p, pf::Transform* parent) {
  Ref<SceneObject> o = block("Rocker", p.box.centre, p.box.size, k_wood, parent);
  auto& rock = o->add<pingpongrot>();
  // One number gives both ends, so the plank tilts equally each way: 15 means from -15 to 15 about
  // z.
  rock.startPos = {0, 0, -p.numbers[0]};
  rock.endPos = {0, 0, p.numbers[0]};
  rock.speed = p.numbers[1];
  // Centred half its height below the plank, so the post's top is at the plank's centre. It hangs
  // under the layout parent and stays upright while the plank tilts.
  prop("RockerFoot", p.box.centre - Vec2{0, k_post / 2}, {0.6f, k_post}, k_dark, parent);
}

void build_sway(const LevelPiece& p, pf::Transform* parent) {
  // The kind chooses between two motions of the same component: "turn" rotates about z, and any
  // other kind moves along y. numbers[0] is therefore a turn in one case and a travel in the
  // other.
  const bool turn = p.kind == "turn";
  // A board on two chains from a pivot above it, or a floating crate.
  Ref<SceneObject> pivot = object(turn ? "SwayPivot" : "SwayCrate", p.box.centre, parent, k_behind);
  auto& anim = pivot->add<AnimObject>();
  anim._animationType = turn ? AnimObject::AnimType::rotation : AnimObject::AnimType::movement;
  anim.direction = turn ? AnimObject::Direction::z : AnimObject::Direction::y;
  anim._easeType = AnimObject::easeType::easeInOutSine;
  anim.Value = p.numbers[0];
  anim._time = p.numbers[1];
  if (!turn) {
    // The crate moves as a whole, so its picture goes on the moving object itself and no children
    // are needed.
    sprite(*pivot, p.box.size, k_wood);
    return;
  }
  // The chains reach 1.2 m down, and the board's centre is a further half of its height below, so
  // its top edge meets the chain ends. A board 4 by 0.4 has chains 1.4 m either side of the middle
  // and its centre 1.4 m down.
  const float drop = 1.2f;
  for (float side : {-0.35f, 0.35f})
    prop("Chain", p.box.centre + Vec2{side * p.box.size.x, -drop / 2}, {0.06f, drop}, k_dark,
         &pivot->transform());
  prop("Board", p.box.centre - Vec2{0, drop + p.box.size.y / 2}, p.box.size, k_red,
       &pivot->transform());
}

// Reads the box as build_pendulum does, with the pivot at its centre. The weight is 1.2 times as
// tall as it is wide, which stretches the disc picture into an oval jar.
void build_ropejar(const LevelPiece& p, pf::Transform* parent) {
  Ref<SceneObject> pivot = object("RopeJar", p.box.centre, parent, k_behind);
  auto& jar = pivot->add<RopeJarAnimScript>();
  jar.axis = "z";
  jar.time = p.numbers[0];
  hang(*pivot, p.box.centre, p.box.size.y, 0.09f, k_rope, {p.box.size.x, p.box.size.x * 1.2f},
       {0.7f, 0.4f, 0.25f, 1}, disc_sprite());
}

// numbers[0] and numbers[1] are the x positions of the two ends, in either order for the beam, and
// numbers[2] is the move time. The box centre sets the height and where the weight is first
// placed.
void build_weight(const LevelPiece& p, pf::Transform* parent) {
  const float from = p.numbers[0], to = p.numbers[1];
  // A trolley on a beam between the two ends.
  const float beam_y = p.box.centre.y + p.box.size.y / 2 + 0.1f;
  // One weight's width is added to the travel so the weight stays under the beam at both ends:
  // from 10 to 16 with a 1 m weight gives a 7 m beam centred at 13. The 0.1 in beam_y is half the
  // beam's thickness, so its underside touches the weight's top.
  prop("Beam", {(from + to) / 2, beam_y}, {std::abs(to - from) + p.box.size.x, 0.2f}, k_dark,
       parent);
  Ref<SceneObject> o = prop("SlidingWeight", p.box.centre, p.box.size, k_steel, parent);
  auto& slide = o->add<RopeJarAnimScript>();
  // Selects the sliding fields of the component that build_ropejar uses through axis and time.
  slide.ismoveto = true;
  slide.moveaxis = "x";
  slide.movefrom = from;
  slide.moveto = to;
  slide.movetime = p.numbers[2];
}

void build_spinner(const LevelPiece& p, pf::Transform* parent) {
  prop("SpinnerMast", p.box.centre - Vec2{0, k_post / 2}, {0.3f, k_post}, k_dark, parent);
  Ref<SceneObject> o =
      prop("Spinner", p.box.centre, p.box.size, {0.95f, 0.95f, 0.9f, 1}, parent, blades_sprite());
  auto& spin = o->add<Rotateobj>();
  // build_swingarm uses the same component but leaves this flag at its default.
  spin.Isrotate = true;
  spin.Value = p.numbers[0];
  spin.Timetofinish = p.numbers[1];
}

void build_swingarm(const LevelPiece& p, pf::Transform* parent) {
  // The hinge is the left end of the box: centre x 10 and width 4 put it at 8. The arm itself
  // stays centred on the box as a child of the hinge, so it swings about that end and not its
  // middle.
  const Vec2 hinge = p.box.centre - Vec2{p.box.size.x / 2, 0};
  prop("ArmPost", hinge - Vec2{0, k_post / 2}, {0.25f, k_post}, k_dark, parent);
  Ref<SceneObject> pivot = object("SwingArm", hinge, parent, k_behind);
  auto& swing = pivot->add<Rotateobj>();
  swing.Value = p.numbers[0];
  swing.Timetofinish = p.numbers[1];
  prop("Arm", p.box.centre, p.box.size, k_red, &pivot->transform());
}

void build_bob(const LevelPiece& p, pf::Transform* parent) {
  Ref<SceneObject> o = prop("Buoy", p.box.centre, p.box.size, k_red, parent, disc_sprite());
  auto& ping = o->add<Ping>();
  // The target is a height, not a distance: a buoy at y 2 with 0.5 in numbers[0] gets 2.5.
  ping.Value = p.box.centre.y + p.numbers[0];  // local y of a piece under the layout
  ping.Timetofinish = p.numbers[1];
}

void build_turner(const LevelPiece& p, pf::Transform* parent) {
  Ref<SceneObject> o = prop("Turner", p.box.centre, p.box.size, k_gold, parent, gear_sprite());
  auto& turn = o->add<Rotate>();
  turn._myAxis = Rotate::myEnum::z;
  turn.speed = p.numbers[0];
}

void build_tumbler(const LevelPiece& p, pf::Transform* parent) {
  const Vec2 h = p.box.size * 0.5f;
  // The size is part of the name, so tumblers of equal size share one mesh and different sizes
  // never pick up each other's. The prism is as deep as it is wide, so it still has a body when
  // turned side on.
  const std::string mesh = "Mesh/Tumbler " + pf::to_string(p.box.size);
  if (!pf::res::exists(mesh))
    pf::add_mesh(
        pf::Mesh::prism(mesh, {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}, p.box.size.x));
  prop("TumblerPost", p.box.centre - Vec2{0, k_post / 2}, {0.12f, k_post}, k_dark, parent);
  // Half a metre nearer than the other scenery, which puts its centre in front of its post.
  Ref<SceneObject> o = object("Tumbler", p.box.centre, parent, k_behind - 0.5f);
  auto& r = o->add<pf::MeshRenderer>();
  r.mesh = mesh;
  r.set_shared_materials({pf::make_material("Tumbler", {0.3f, 0.6f, 0.9f, 1})});
  auto& spin = o->add<objectRotation>();
  spin.X_axsis = p.numbers[0];
  spin.Y_axsis = p.numbers[1];
  spin.Z_axsis = p.numbers[2];
}

void build_fan(const LevelPiece& p, pf::Transform* parent) {
  prop("FanMast", p.box.centre - Vec2{0, k_post / 2}, {0.2f, k_post}, k_dark, parent);
  Ref<SceneObject> o =
      prop("Fan", p.box.centre, p.box.size, {0.85f, 0.9f, 0.95f, 1}, parent, blades_sprite());
  auto& fan = o->add<rotateComponent>();
  fan.zz = p.numbers[0];
  // Fixed, so numbers[0] is the fan's only setting in the layout.
  fan.speed = 1;
  // A fifth of the blades' size and not their child, so it doesn't turn with them.
  prop("FanHub", p.box.centre, p.box.size * 0.2f, k_dark, parent, disc_sprite());
}

void build_gear(const LevelPiece& p, pf::Transform* parent) {
  Ref<SceneObject> o = prop("Gear", p.box.centre, p.box.size, k_steel, parent, gear_sprite());
  auto& gear = o->add<gearrotate>();
  gear.dirZ = true;
  gear.speed = p.numbers[0];
}

// Only the hull has a collider; the mast and sail are sprites parented to it, so they follow it
// without being touched. The piece's numbers aren't read.
void build_boat(const LevelPiece& p, pf::Transform* parent) {
  Ref<SceneObject> hull = block("Boat", p.box.centre, p.box.size, k_wood, parent);
  hull->add<Boat>();
  // A mast and a sail ride along, drawn behind the hull.
  const Vec2 foot = p.box.centre + Vec2{0, p.box.size.y / 2};
  prop("Mast", foot + Vec2{0, 1.5f}, {0.12f, 3}, k_dark, &hull->transform());
  // The sail's left edge is 0.1 m right of the middle, just clear of the mast, whose half width is
  // 0.06 m.
  prop("Sail", foot + Vec2{0.7f, 1.8f}, {1.2f, 2}, {0.95f, 0.95f, 0.9f, 1}, &hull->transform());
}

void build_train(const LevelPiece& p, pf::Transform* parent) {
  constexpr float k_far = 6;  // m behind the track: a train on a line in the distance
  Ref<SceneObject> train = object("Train", p.box.centre, parent, k_far);
  // The mover is on the empty train object, so one component carries the cars and wheels together.
  train->add<MovingTrain>().val = {p.numbers[1], 0, 0};
  const int cars = static_cast<int>(p.numbers[0]);
  for (int i = 0; i < cars; ++i) {
    // Cars trail to the left of the engine with a 0.4 m gap: 5 m cars sit at 0, -5.4 and -10.8
    // from the box centre.
    const Vec2 c = p.box.centre - Vec2{static_cast<float>(i) * (p.box.size.x + 0.4f), 0};
    Ref<SceneObject> car = object(i == 0 ? "Engine" : "Car", c, &train->transform(), k_far);
    sprite(*car, p.box.size, i == 0 ? k_red : pf::Color{0.2f, 0.45f, 0.3f, 1});
    for (float side : {-0.3f, 0.3f}) {
      Ref<SceneObject> wheel =
          object("TrainWheel", c + Vec2{side * p.box.size.x, -p.box.size.y / 2},
                 &train->transform(), k_far - 0.01f);
      sprite(*wheel, {0.6f, 0.6f}, k_dark, disc_sprite());
    }
  }
}

// A material wearing one of the scrolling textures, on a sprite without a picture of its own.
pf::SpriteRenderer& scrolling(SceneObject& o, Vec2 size, const char* texture) {
  // Must come before the material names the texture. Repeated calls are harmless, as a texture
  // that already exists is left alone.
  make_scroll_textures();
  // White, so the tint leaves the texture's own colours as painted.
  auto& s = sprite(o, size, {1, 1, 1, 1});
  auto m = pf::make_material(texture, {1, 1, 1, 1});
  m->main_texture = texture;
  s.set_shared_materials({m});
  return s;
}

void build_scroll(const LevelPiece& p, pf::Transform* parent) {
  // Just in front of the pool, so the water runs over what sinks into it.
  Ref<SceneObject> o = object("RunningWater", p.box.centre, parent, -0.2f);
  scrolling(*o, p.box.size, k_waves_texture);
  // points[0] is a scroll rate in u and v here, not a place.
  o->add<MaterialMover>().uvAnimationRate = p.points[0];
}

void build_sign(const LevelPiece& p, pf::Transform* parent) {
  prop("SignPost", p.box.centre - Vec2{0, k_post / 2}, {0.15f, k_post}, k_dark, parent);
  // Slightly nearer than the post, so the board covers the post's top.
  Ref<SceneObject> o = object("ArrowSign", p.box.centre, parent, k_behind - 0.01f);
  scrolling(*o, p.box.size, k_arrows_texture);
  o->add<Forscrolling>().speed = -p.numbers[0];  // the arrows run towards the way to go
}

}  // namespace

// Builds pieces in layout order. A verb missing from the table is passed over without an error, so
// a new mover needs both a builder and a row here. Each builder indexes numbers or points
// directly, so the layout must supply as many as it reads.
void build_movers(const LevelLayout& level, pf::Transform* parent) {
  using Builder = void (*)(const LevelPiece&, pf::Transform*);
  static constexpr std::pair<std::string_view, Builder> k_builders[] = {
      {"pendulum", build_pendulum}, {"pingpong", build_pingpong}, {"rocker", build_rocker},
      {"sway", build_sway},         {"ropejar", build_ropejar},   {"weight", build_weight},
      {"spinner", build_spinner},   {"swingarm", build_swingarm}, {"bob", build_bob},
      {"turner", build_turner},     {"tumbler", build_tumbler},   {"fan", build_fan},
      {"gear", build_gear},         {"boat", build_boat},         {"train", build_train},
      {"scroll", build_scroll},     {"sign", build_sign},
  };
  for (const LevelPiece& p : level.pieces)
    for (const auto& [verb, build] : k_builders)
      if (p.verb == verb) build(p, parent);
}

}  // namespace content
