// The track's moving pieces as scene content.
#include "content/theme/track_content.hpp"

#include <cstdio>
#include <string>

#include "content/bike/bike_tuning.hpp"
#include "content/theme/piece_builders.hpp"
#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/material.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/renderer.hpp"
#include "platform/tween/tween.hpp"
#include "track/bounceobj.hpp"
#include "track/bridge.hpp"
#include "track/check_dyanmicobjects.hpp"
#include "track/checkcamtrigger.hpp"
#include "track/checktriggeraction.hpp"
#include "track/contact_pieces.hpp"
#include "track/enablegravity.hpp"
#include "track/enablerigids.hpp"
#include "track/falling_pieces.hpp"
#include "track/loopmove.hpp"
#include "track/moving_pieces.hpp"
#include "track/particlecreator.hpp"

namespace content {
namespace {

using pf::Ref;
using pf::SceneObject;
using pf::Vec2;
using pf::Vec3;
using piece::block;
using piece::k_steel;
using piece::object;
using piece::paint;
using piece::sprite;

// The falling block, bridge plank, spark box and crate base share this depth. The 3D volumes use
// their own 4 m, so they are a little deeper than the pieces.
constexpr float k_depth = 3;  // m along z of 3D pieces, as the level's slabs

// Puts a layout point on the ride's plane, z = 0. build_path needs it because tween paths take 3D
// nodes while the layout stores 2D ones.
Vec3 at(Vec2 p) {
  return {p.x, p.y, 0};
}

// A trigger volume: a box while the level is edited, hidden by its script in play.
Ref<SceneObject> volume_2d(const std::string& name, const LevelBox& b, pf::Transform* parent) {
  Ref<SceneObject> o = object(name, b.centre, parent);
  // As a trigger the box reports what enters it without blocking it, so a volume can stand across
  // the track.
  o->add<pf::BoxCollider2D>(b.size).set_trigger(true);
  paint(*o, "Volume", {1, 1, 1, 0.25f});
  return o;
}

// The 3D twin of volume_2d. Width and height come from the layout and the depth is fixed, so a 2
// by 3 box becomes 2 by 3 by 4.
Ref<SceneObject> volume_3d(const std::string& name, const LevelBox& b, pf::Transform* parent) {
  Ref<SceneObject> o = object(name, b.centre, parent);
  o->add<pf::BoxCollider3D>(Vec3{b.size.x, b.size.y, 4}).set_trigger(true);
  paint(*o, "Volume", {1, 1, 1, 0.25f});
  return o;
}

// A start trigger at `where`, 1 m wide and 6 m tall, sending "Startnow" up from `ref`.
void start_trigger(Vec2 where, SceneObject& ref, pf::Transform* parent) {
  // `where` is the centre, not the foot: a trigger at (10, 2) covers x 9.5 to 10.5 and y -1 to 5.
  Ref<SceneObject> o = volume_2d("StartTrigger", {where, {1, 6}}, parent);
  // The trigger keeps a reference to the piece it starts, so callers build the piece first and its
  // trigger last.
  o->add<Checktriggeraction>().Refobj = &ref;
}

constexpr pf::Color k_crate{0.7f, 0.5f, 0.25f, 1};
constexpr pf::Color k_fire{1, 0.45f, 0.1f, 0.9f};

// Shows its sprite while its effect plays (effects draw nothing of their own).
class ShowWhilePlaying : public pf::Copyable<ShowWhilePlaying> {
 public:
  // Copies the effect's state to the sprite every frame, so whatever plays or stops the effect
  // need not know about the sprite. Without an effect the sprite is switched off; without a sprite
  // nothing happens.
  void on_frame() override {
    auto* ps = object().get<pf::ParticleSystem>();
    if (auto* s = object().get<pf::SpriteRenderer>()) s->set_enabled(ps && ps->playing());
  }
};

// A flame above a volume: an effect named after the volume followed by "a".
void build_flame(const LevelPiece& p, int n, pf::Transform* parent) {
  // The effect's name is made from this same string, so the two stay paired: flame 1 gives
  // "Fire_trigger1" and "Fire_trigger1a". Two flames with the same n would share both names.
  const std::string name = "Fire_trigger" + std::to_string(n);
  Ref<SceneObject> v = volume_2d(name, p.box, parent);
  v->add<Checkcamtrigger>();
  // The effect's centre sits 1 m above the volume's top edge: a volume 4 m tall centred at y 2
  // ends at 4, so the flame is centred at 5.
  Ref<SceneObject> fx = object(name + "a", p.box.centre + Vec2{0, p.box.size.y / 2 + 1}, parent);
  auto& ps = fx->add<pf::ParticleSystem>();
  // Keeps the flame unlit when the level appears; it waits until something plays the effect.
  ps.play_on_enable = false;
  ps.duration_s = 1.5f;
  // Starts switched off so that no flame shows before ShowWhilePlaying has had its first frame.
  sprite(*fx, {1.2f, 2.5f}, k_fire).set_enabled(false);
  fx->add<ShowWhilePlaying>();
}

// The volume does the work and is hidden in play, so the strip along its foot is what the rider
// sees of the booster.
void build_booster(const LevelPiece& p, pf::Transform* parent) {
  Ref<SceneObject> v = volume_2d("Booster", p.box, parent);
  v->set_tag("Booster");
  v->add<Checkcamtrigger>();
  const Vec2 foot = p.box.centre - Vec2{0, p.box.size.y / 2};
  // Raised by half its 0.16 m thickness, so the strip's underside lies exactly on the volume's
  // foot.
  Ref<SceneObject> strip = object("BoosterStrip", foot + Vec2{0, 0.08f}, parent);
  sprite(*strip, {p.box.size.x, 0.16f}, {0.1f, 0.9f, 1, 1});
}

// ---- Dynamic-object volumes and what each kind acts on, placed around the volume.

Typeofobject kind_of(const std::string& k) {
  if (k == "sphere") return Typeofobject::Fallingsphere;
  if (k == "pathbreak") return Typeofobject::Pathbreak;
  if (k == "jump") return Typeofobject::Normaljump;
  if (k == "heavyjump") return Typeofobject::Heavyjump;
  if (k == "sidefall") return Typeofobject::Sidefall;
  if (k == "fallaside") return Typeofobject::Fallaside;
  if (k == "enable") return Typeofobject::Enabelobject;
  if (k == "blast") return Typeofobject::Blastset;
  if (k == "circle") return Typeofobject::Circlemove;
  // Every word not matched above ends here, so a new kind needs its own line before this one.
  return Typeofobject::CirclemoveEnd;
}

// Returns the body rather than the object, since bodies are what the blast's list holds. The
// barrel is kinematic, so it stays where it is put until that is switched off.
Ref<pf::Body3D> barrel(Vec2 where, pf::Transform* parent) {
  Ref<SceneObject> o = object("Barrel", where, parent);
  o->add<pf::BoxCollider3D>(Vec3{0.6f, 0.9f, 0.6f});
  paint(*o, "Barrel", {0.75f, 0.15f, 0.1f, 1});
  auto& b = o->add<pf::Body3D>();
  b.set_mass(20);
  b.set_kinematic(true);
  return &b;
}

Ref<SceneObject> hidden_sprite(const char* name, Vec2 where, Vec2 size, pf::Color c,
                               pf::Transform* parent) {
  Ref<SceneObject> o = object(name, where, parent);
  sprite(*o, size, c);
  // Switched off only after the sprite is in place, so activating the object is all a script needs
  // to do to show it.
  o->set_active(false);
  return o;
}

// One script serves all kinds. The kind decides which of its fields are filled and which props are
// built; the fields of the other kinds keep their defaults.
void build_dynamic(const LevelPiece& p, pf::Transform* parent) {
  Ref<SceneObject> v = volume_3d("DynamicTrigger", p.box, parent);
  v->set_tag("Dynamictriggers");
  auto& d = v->add<CheckDyanmicobjects>();
  d._Currentobjecttype = kind_of(p.kind);
  const Vec2 c = p.box.centre;
  // Props are placed from the middle of the volume's upper and lower edges. A 4 by 6 volume
  // centred at (10, 2) has its top at (10, 5) and its foot at (10, -1).
  const Vec2 top = c + Vec2{0, p.box.size.y / 2};
  const Vec2 foot = c - Vec2{0, p.box.size.y / 2};
  // Switches on the stored kind, not the layout's word, so the props always match what the script
  // was told.
  switch (d._Currentobjecttype) {
    case Typeofobject::Fallingsphere: {
      Ref<SceneObject> ball = object("Ball", top + Vec2{3, 2}, parent);
      ball->add<pf::SphereCollider3D>(0.6f);
      paint(*ball, "Ball", k_steel);
      auto& b = ball->add<pf::Body3D>();
      b.set_mass(30);
      // Holds the ball in the air, 3 m to the right of the volume's middle and 2 m above its top,
      // until the body is released.
      b.set_kinematic(true);
      d.Sphereobj = &b;
      break;
    }
    case Typeofobject::Pathbreak: {
      // The intact and broken paths share one place, raised by half the strip's thickness so that
      // both rest on the foot.
      Ref<SceneObject> intact = object("PathIntact", foot + Vec2{0, 0.1f}, parent);
      sprite(*intact, {p.box.size.x, 0.2f}, {0.8f, 0.75f, 0.6f, 1});
      Ref<SceneObject> broken = object("PathBroken", foot + Vec2{0, 0.1f}, parent);
      for (float side : {-1.0f, 1.0f}) {
        // Each half is a third of the width and centred a third of the width from the middle,
        // which leaves the middle third open. With a width of 6 they cover -3 to -1 and 1 to 3, a
        // gap of 2 m.
        Ref<SceneObject> half =
            object("Half", foot + Vec2{side * p.box.size.x / 3, 0.1f}, &broken->transform());
        sprite(*half, {p.box.size.x / 3, 0.2f}, {0.5f, 0.45f, 0.35f, 1});
      }
      d.Disableobject = intact;
      d.Enableobject = broken;
      break;
    }
    case Typeofobject::Normaljump:
    case Typeofobject::Heavyjump:
    case Typeofobject::Sidefall: {
      // The three jump kinds share this board; only the kind stored in the script tells them
      // apart.
      Ref<SceneObject> board = object("Springboard", foot + Vec2{0, 0.1f}, parent);
      sprite(*board, {p.box.size.x, 0.2f}, {1, 0.85f, 0.1f, 1});
      d.Jumpanim = &board->add<pf::Animator>();
      break;
    }
    case Typeofobject::Fallaside: {
      // Well behind the volume: it tips over onto the track the bike has left.
      Ref<SceneObject> slab = block("Slab", top + Vec2{-10, 5}, {0.4f, 3}, k_steel, parent);
      auto& body = slab->add<pf::Body2D>();
      body.set_mass(40);
      // Keeps the slab upright until it is released. Its body is 2D, unlike the ball's, so it
      // falls in the ride's own physics.
      body.set_kinematic(true);
      d.Bodyobj = &body;
      break;
    }
    case Typeofobject::Enabelobject:
      d.Objectotbeenable =
          hidden_sprite("Sign", top + Vec2{2, 1.5f}, {2, 1}, {1, 1, 0.3f, 1}, parent);
      break;
    case Typeofobject::Blastset:
      // The set runs to the right of the volume: small fires at 2 and 6 m, barrels at 3, 4 and 5 m
      // between them, and the large fire at 4 m, over the middle barrel.
      d.Enableobj = hidden_sprite("BlastFire", top + Vec2{4, 0}, {3, 3}, k_fire, parent);
      for (float dx : {2.0f, 6.0f})
        d.Allfireobjs.push_back(hidden_sprite("Fire", foot + Vec2{dx, 1}, {1, 2}, k_fire, parent));
      // Barrels are 0.6 m wide and 1 m apart, so there is 0.4 m between neighbours and they do not
      // push each other when released.
      for (float dx : {3.0f, 4.0f, 5.0f})
        d.Barellobjs.push_back(barrel(foot + Vec2{dx, 0.6f}, parent));
      break;
    case Typeofobject::Circlemove:
    case Typeofobject::CirclemoveEnd: {
      // The half and full circles share one centre. Only the full one starts hidden, so swapping
      // the two looks like the circle closing.
      d.Halfcircle = object("Halfcircle", top + Vec2{0, 3}, parent);
      sprite(*d.Halfcircle, {3, 1.5f}, k_steel);
      d.Fullcircle = hidden_sprite("Fullcircle", top + Vec2{0, 3}, {3, 3}, k_steel, parent);
      // It only drops away: a trigger, so nothing it meets is hit.
      Ref<SceneObject> weight =
          block("CircleWeight", top + Vec2{-4, 5}, {0.5f, 0.5f}, k_crate, parent);
      weight->get<pf::BoxCollider2D>()->set_trigger(true);
      auto& body = weight->add<pf::Body2D>();
      // A static body does not fall, so the weight hangs in place until its type is changed.
      body.set_type(pf::BodyType2D::Static);
      d.Rigidbodyobj = &body;
      break;
    }
  }
}

// ---- Started pieces.

void build_pushblock(const LevelPiece& p, pf::Transform* parent) {
  const Vec2 c = p.box.centre;
  const float floor_w = 24;
  // The floor's left edge lies half a block behind the block and its top touches the block's
  // underside. A 2 by 2 block at (10, 3) gets a floor centred at (20, 1.75), running from x 8 to
  // 32 with its top at y 2.
  const Vec2 floor_c = c + Vec2{floor_w / 2 - p.box.size.x, -p.box.size.y / 2 - 0.25f};
  block("Constant (4)", floor_c, {floor_w, 0.5f}, k_steel, parent);
  // Closes the floor's right end: its base is level with the floor's underside and it rises 2 m
  // above the floor's top, so the block cannot slide off.
  block("Stop", floor_c + Vec2{floor_w / 2 + 0.25f, 1}, {0.5f, 2.5f}, k_steel, parent);
  Ref<SceneObject> b = block("PushBlock", c, p.box.size, k_crate, parent);
  // block() brings the 2D collider, so it is fetched here, not added. Low friction lets the block
  // keep sliding.
  b->get<pf::BoxCollider2D>()->set_friction(0.1f);
  b->add<pf::Body2D>().set_mass(50);
  b->add<Movefwd>();
  start_trigger(p.trigger, *b, parent);
}

// Needs one point and one number from the layout; both are read without a check. The base stands
// at the origin so that positions under it equal level positions, as in build_path.
void build_hop(const LevelPiece& p, pf::Transform* parent) {
  Ref<SceneObject> base = object("HopBase", {0, 0}, parent);
  Ref<SceneObject> platform =
      block("HopPlatform", p.box.centre, p.box.size, k_steel, &base->transform());
  auto& hop = platform->add<Moveinpath>();
  // The path platforms use the same script with a named path; this one is given a target point
  // instead.
  hop.Ismove = true;
  hop.Timetofinish = 1.5f;
  hop.Pointmove = object("HopPoint", p.points[0], &base->transform());
  // Only the number of entries comes from the layout, and it must not be negative; their values
  // are left at the default.
  hop.Movepos.resize(static_cast<size_t>(p.numbers[0]));
  start_trigger(p.trigger, *platform, &base->transform());
}

void build_rotator(const LevelPiece& p, pf::Transform* parent) {
  // Turns about its left end.
  Ref<SceneObject> pivot = object("Rotator", p.box.centre - Vec2{p.box.size.x / 2, 0}, parent);
  // The script turns the pivot, and the arm follows as its child. For a 4 m arm centred at x 10
  // the pivot is at x 8, so the far end swings in a 4 m circle.
  auto& turn = pivot->add<Rotatobjectto>();
  turn.Anglevalue = p.numbers[0];
  turn.Timetofinish = p.numbers[1];
  Ref<SceneObject> arm =
      block("RotatorArm", p.box.centre, p.box.size, {0.85f, 0.3f, 0.2f, 1}, &pivot->transform());
  // Hung from the parent rather than the pivot, so the trigger stays put while the arm turns.
  start_trigger(p.trigger, *pivot, parent);
}

void build_slide(const LevelPiece& p, pf::Transform* parent) {
  Ref<SceneObject> piece =
      block("Slider", p.box.centre, p.box.size, {0.3f, 0.5f, 0.85f, 1}, parent);
  auto& slide = piece->add<Simplemove>();
  // For this piece the layout's kind word holds the axis; the two numbers are the distance and the
  // time.
  slide.Axisname = p.kind;
  slide.Valuetomove = p.numbers[0];
  slide.timetofinish = p.numbers[1];
  start_trigger(p.trigger, *piece, parent);
}

// Pad and trigger are siblings under the base, so the trigger does not move with the bouncing pad.
void build_bounce(const LevelPiece& p, pf::Transform* parent) {
  Ref<SceneObject> base = object("BounceBase", {0, 0}, parent);
  Ref<SceneObject> pad =
      block("BouncePad", p.box.centre, p.box.size, {0.95f, 0.3f, 0.6f, 1}, &base->transform());
  pad->add<pf::Body2D>();
  pad->add<Bounceobj>();
  start_trigger(p.trigger, *pad, &base->transform());
}

void build_lift(const LevelPiece& p, pf::Transform* parent) {
  Ref<SceneObject> lift = block("Lift", p.box.centre, p.box.size, k_steel, parent);
  auto& mover = lift->add<Loopmove>();
  mover.speed = p.numbers[0];
  mover.loop = p.loop;
  // Waypoints hang from the parent, not the lift; as its children they would travel with it and
  // never be reached. They are stored in the layout's order.
  for (Vec2 w : p.points) {
    Ref<SceneObject> marker = object("Waypoint", w, parent);
    paint(*marker, "Waypoint", {1, 1, 1, 0.3f});
    mover.waypoints.emplace_back(&marker->transform());
  }
  // A lift without a trigger keeps the script's own isMove value. One with a trigger is switched
  // off below, to wait for its start message.
  if (!p.has_trigger) return;
  mover.isMove = false;
  start_trigger(p.trigger, *lift, parent);
}

// ---- Releases.

void build_fallingcube(const LevelPiece& p, pf::Transform* parent) {
  // Two shapes of the same size in one place: a 3D box, and under it a 2D block for the ride,
  // which follows the 3D box wherever it goes.
  Ref<SceneObject> cube = object("FallingBlock", p.box.centre, parent);
  cube->add<pf::BoxCollider3D>(Vec3{p.box.size.x, p.box.size.y, k_depth});
  cube->add<Resetpos>();
  Ref<SceneObject> top = block("FallingTop", p.box.centre, p.box.size, k_crate, &cube->transform());
  auto& fall = top->add<fallingCube>();
  fall.forceVals = {50, 0, 0};
}

void build_bridge(const LevelPiece& p, pf::Transform* parent) {
  Ref<SceneObject> plank = object("BridgePlank", p.box.centre, parent);
  plank->add<pf::BoxCollider3D>(Vec3{p.box.size.x, p.box.size.y, k_depth});
  paint(*plank, "Bridge", {0.55f, 0.35f, 0.15f, 1});
  auto& body = plank->add<pf::Body3D>();
  // The plank is held twice, by being kinematic and by having no gravity, so both must be undone
  // before it falls.
  body.set_kinematic(true);
  body.set_gravity(false);
  auto& bridge = plank->add<Bridge>();
  bridge.effect = object("BlastMarker", p.box.centre - Vec2{0, 1}, parent);
  bridge.Blast = pf::res::get_template("Effects/Firework");
}

void build_wall(const LevelPiece& p, pf::Transform* parent) {
  Ref<SceneObject> v = volume_3d("WallTrigger", p.box, parent);
  // The blast's script leaves its volume shown, and a volume is not seen in play.
  v->get<pf::Renderer>()->set_enabled(false);
  auto& blast = v->add<enablerigids>();
  Ref<SceneObject> pieces = object("WallPieces", p.box.centre, parent);
  const float brick = 0.5f;
  // Brick centres start half a brick inside the edge and go on while they are within the wall: a 1
  // by 2 wall gets 2 by 4 bricks. Sizes that are not multiples of 0.5 do not fit exactly; at 1.4 m
  // there are three, the last reaching 0.1 m past the edge.
  for (float y = -p.box.size.y / 2 + brick / 2; y < p.box.size.y / 2; y += brick)
    for (float x = -p.box.size.x / 2 + brick / 2; x < p.box.size.x / 2; x += brick) {
      Ref<SceneObject> b = object("Brick", p.box.centre + Vec2{x, y}, &pieces->transform());
      // Colliders start disabled, so the standing wall blocks nothing. The 5% trim leaves a gap
      // between bricks, so they do not overlap once the colliders are enabled.
      b->add<pf::BoxCollider3D>(Vec3{brick * 0.95f, brick * 0.95f, brick}).set_enabled(false);
      sprite(*b, {brick * 0.95f, brick * 0.95f}, {0.7f, 0.3f, 0.2f, 1});
    }
  // Only the parent is handed over, so each brick has to be its child to be part of the blast.
  blast.blastobj = &pieces->transform();
  if (Ref<SceneObject> fx = pf::res::get_template("Effects/Confetti"))
    blast.blasteffect = &fx->transform();
}

void build_sparks(const LevelPiece& p, pf::Transform* parent) {
  Ref<SceneObject> box = object("SparkBox", p.box.centre, parent);
  box->add<pf::BoxCollider3D>(Vec3{p.box.size.x, p.box.size.y, k_depth});
  paint(*box, "SparkBox", k_steel);
  // Not made kinematic, unlike the ball, the barrels and the plank, so this box is free to move
  // from the start.
  box->add<pf::Body3D>().set_mass(30);
  box->add<Resetpos>();
  auto& sparks = box->add<Particlecreator>();
  sparks.effect = pf::res::get_template("Effects/Firework");
  sparks.Timet = 0.1f;
  sparks.Destroytime = 1;
  // Two empty markers at the box's top corners, as children so that they move and turn with it. A
  // 2 by 1 box at (10, 3) has them at (9, 3.5) and (11, 3.5).
  for (float sx : {-0.5f, 0.5f})
    object("Corner", p.box.centre + Vec2{sx * p.box.size.x, p.box.size.y / 2}, &box->transform());
}

void build_path(const LevelPiece& p, int n, pf::Transform* parent) {
  // Under a base at the origin, so the path's points, read in the parent's space, are the
  // level's.
  Ref<SceneObject> base = object("PathBase", {0, 0}, parent);
  Ref<SceneObject> platform =
      block("PathPlatform", p.box.centre, p.box.size, k_steel, &base->transform());
  auto& mover = platform->add<Moveinpath>();
  // n makes the name unique within the level ("LevelPath1", "LevelPath2"), since paths are
  // registered by name and a repeated one would clash.
  mover.Pathstring = "LevelPath" + std::to_string(n);
  mover.Timetofinish = p.numbers[0];
  std::vector<Vec3> nodes;
  for (Vec2 w : p.points) nodes.push_back(at(w));
  // Registered under the very string the mover holds, and before the trigger that can start it
  // exists.
  pf::tween::add_path(mover.Pathstring, std::move(nodes));
  start_trigger(p.trigger, *platform, &base->transform());
}

// Lifts its arm on the animator's "Set" and lowers it on "Reset".
class BarrierArm : public pf::Copyable<BarrierArm> {
 public:
  // Consuming a trigger clears it, so each one acts once. "Reset" is handled first: if both are
  // waiting in the same frame, the arm drops level and then starts to rise.
  void on_frame() override {
    auto* anim = object().get<pf::Animator>();
    if (!anim) return;
    // Lowering is immediate, while raising takes 0.3 s. The arm points left from its pivot, so a
    // turn of -80 degrees about z lifts it.
    if (anim->consume_trigger("Reset")) transform().set_local_rotation(pf::Quat{});
    if (anim->consume_trigger("Set"))
      pf::tween::rotate_to(object(), {{"z", -80.0f}, {"time", 0.3f}, {"islocal", true}});
  }
};

// A barrier beyond the volume whose arm, reaching back over the track, is only drawn: it
// cannot stop a bike that comes too fast for it.
void build_animate(const LevelPiece& p, pf::Transform* parent) {
  Ref<SceneObject> v = volume_3d("AnimTrigger", p.box, parent);
  auto& anim = v->add<ChecktriggerAnimator>();
  // The post stands 4 m past the volume's right edge, level with its foot: a 2 by 4 volume at (10,
  // 2) puts it at (15, 0).
  const Vec2 foot = p.box.centre + Vec2{p.box.size.x / 2 + 4, -p.box.size.y / 2};
  Ref<SceneObject> post = object("BarrierPost", foot + Vec2{0, 1}, parent);
  sprite(*post, {0.25f, 2}, k_steel);
  Ref<SceneObject> pivot = object("BarrierArm", foot + Vec2{0, 1.6f}, parent);
  // BarrierArm looks for the animator on its own object, so both must sit on the pivot.
  anim.Anim = &pivot->add<pf::Animator>();
  pivot->add<BarrierArm>();
  // Offset by half its 3.5 m length, so its right end is on the pivot. With the post at x 15 it
  // spans 11.5 to 15.
  Ref<SceneObject> arm = object("Arm", foot + Vec2{-1.75f, 1.6f}, &pivot->transform());
  sprite(*arm, {3.5f, 0.2f}, {0.95f, 0.2f, 0.15f, 1});
}

// Box i of a stack of crates standing on the piece's box, each one box height higher.
pf::Body2D& stacked_box(const LevelPiece& p, int i, const char* name, pf::Transform* parent) {
  // Box 0 fills the layout's box. With a 1 m box centred at y 2, boxes 0, 1 and 2 are centred at y
  // 2, 3 and 4.
  const Vec2 c = p.box.centre + Vec2{0, p.box.size.y * static_cast<float>(i)};
  // Shrunk by 2% so that stacked boxes start slightly apart instead of overlapping and pushing
  // each other away.
  auto& body = block(name, c, p.box.size * 0.98f, k_crate, parent)->add<pf::Body2D>();
  body.set_mass(20);
  return body;
}

void build_release(const LevelPiece& p, pf::Transform* parent) {
  // Stands at the layout's trigger point, because the piece's box already describes the lowest
  // crate.
  Ref<SceneObject> v = volume_3d("ReleaseTrigger", {p.trigger, {1, 6}}, parent);
  auto& release = v->add<Enablerigidbodies>();
  for (int i = 0; i < static_cast<int>(p.numbers[0]); ++i)
    release.Allrigidbodies.emplace_back(&stacked_box(p, i, "HeldBox", parent));
}

// Nothing hides it in play, so it is never drawn.
void build_reset(const LevelPiece& p, pf::Transform* parent) {
  // The same collider volume_3d would give, made directly because that helper also paints the
  // volume. It carries no tag or script, only its name.
  object("Reset", p.box.centre, parent)
      ->add<pf::BoxCollider3D>(Vec3{p.box.size.x, p.box.size.y, 4})
      .set_trigger(true);
}

// A 3D block with crates on it; only the trial bike's wheels set them tumbling.
void build_fallingobject(const LevelPiece& p, pf::Transform* parent) {
  Ref<SceneObject> base = object("FallingObjectBase", p.box.centre, parent);
  base->add<pf::BoxCollider3D>(Vec3{p.box.size.x, p.box.size.y, k_depth});
  paint(*base, "FallingObjectBase", k_steel);
  auto& fall = base->add<fallingObjectTrigger>();
  fall.forceVals = {50, 0, 0};
  const Vec2 top = p.box.centre + Vec2{0, p.box.size.y / 2};
  fall.objtoFall = object("FallingObjects", top, parent);
  for (int i = 0; i < static_cast<int>(p.numbers[0]); ++i) {
    // Crate i is centred 0.5 + i above the base's top. Being 0.95 m tall, the lowest floats 0.025
    // m above it and neighbours are 0.05 m apart.
    Ref<SceneObject> crate = object("FallingCrate", top + Vec2{0, 0.5f + static_cast<float>(i)},
                                    &fall.objtoFall->transform());
    // The crates get colliders but no bodies here, so physics leaves them standing until bodies
    // are added.
    crate->add<pf::BoxCollider3D>(Vec3{0.95f, 0.95f, 0.95f});
    paint(*crate, "FallingCrate", k_crate);
  }
}

// Spawns the opponent when its layout is shown.
class OpponentSpawn : public pf::Copyable<OpponentSpawn> {
 public:
  void on_create() override {
    // Spawns at the marker's place, unrotated. If the resource is missing the error is logged and
    // the level carries on without an opponent.
    Ref<SceneObject> bike = pf::res::create("OpponentBike_1", transform().position(), pf::Quat{});
    if (!bike) {
      pf::log::error("no opponent resource \"OpponentBike_1\": the level has no opponent");
      return;
    }
    bike->set_active(true);
    const pf::Vec3 p = transform().position();
    char buf[64];
    std::snprintf(buf, sizeof buf, "opponent created at (%.2f, %.2f)", p.x, p.y);
    pf::log::event(buf);
  }
};

}  // namespace

void build_drop_sets(const LevelLayout& level, pf::Transform* parent) {
  for (const LevelPiece& p : level.pieces) {
    // build_track_pieces has no branch for "drop", so these sets are built once, here.
    if (p.verb != "drop") continue;
    Ref<SceneObject> set = object("DropSet", p.box.centre, parent);
    set->add<Enablegravity>();
    // The count is cut to a whole number, and zero gives an empty set. The boxes are children of
    // the set, which is how its script can reach them.
    for (int i = 0; i < static_cast<int>(p.numbers[0]); ++i)
      stacked_box(p, i, "DropBox", &set->transform());
    start_trigger(p.trigger, *set, parent);
  }
}

void build_opponent(const LevelLayout& level, pf::Transform* parent) {
  // Leaves before the steering loop too: without an opponent the layout's steering volumes are not
  // built.
  if (!level.has_opponent) return;
  // The marker is placed before the script is added, so on_create already reads the right
  // position.
  object("OpponentStart", level.opponent, parent)->add<OpponentSpawn>();
  for (const LevelSteer& s : level.steering) {
    Ref<SceneObject> v = volume_2d("AiTrigger", s.box, parent);
    v->set_tag("Ai_trig");
    auto& steer = v->add<Checkcamtrigger>();
    steer.make_forward = s.forward;
    steer.make_back = s.back;
    steer.make_leanright = s.leanright;
    steer.make_leanleft = s.leanleft;
    // The names differ from here on: upright fills Rot_zero, push fills addForce_ai and speed
    // fills ClearForce_ai.
    steer.Rot_zero = s.upright;
    steer.addForce_ai = s.push;
    steer.ClearForce_ai = s.speed;
  }
}

void build_track_pieces(const LevelLayout& level, pf::Transform* parent) {
  // Flames and paths are numbered separately from 1, in layout order: flame, path, flame gives
  // Fire_trigger1, LevelPath1, Fire_trigger2. Reordering the layout therefore renames them.
  int flames = 0, paths = 0;
  for (const LevelPiece& p : level.pieces) {
    // At most one test below matches. A verb with no line here, such as "drop", builds nothing and
    // reports nothing.
    const std::string& v = p.verb;
    if (v == "booster") build_booster(p, parent);
    if (v == "flame") build_flame(p, ++flames, parent);
    if (v == "dynamic") build_dynamic(p, parent);
    if (v == "pushblock") build_pushblock(p, parent);
    if (v == "hop") build_hop(p, parent);
    if (v == "rotator") build_rotator(p, parent);
    if (v == "slide") build_slide(p, parent);
    if (v == "bounce") build_bounce(p, parent);
    if (v == "lift") build_lift(p, parent);
    if (v == "fallingcube") build_fallingcube(p, parent);
    if (v == "bridge") build_bridge(p, parent);
    if (v == "wall") build_wall(p, parent);
    if (v == "sparks") build_sparks(p, parent);
    if (v == "path") build_path(p, ++paths, parent);
    if (v == "animate") build_animate(p, parent);
    if (v == "release") build_release(p, parent);
    if (v == "reset") build_reset(p, parent);
    if (v == "fallingobject") build_fallingobject(p, parent);
  }
}

}  // namespace content
