// The touch-started track motions as scene content.
#include "content/theme/motion_content.hpp"

#include <string>

#include "content/theme/piece_builders.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "track/gap_fillers.hpp"
#include "track/pose_blenders.hpp"
#include "track/rotateobject.hpp"
#include "track/truckcarrier.hpp"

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

constexpr float k_behind = 1.5f;  // m behind the track plane, for scenery

constexpr pf::Color k_wood{0.6f, 0.4f, 0.2f, 1};
constexpr pf::Color k_yellow{0.95f, 0.75f, 0.15f, 1};
constexpr pf::Color k_truck{0.2f, 0.45f, 0.75f, 1};

// A trigger volume 1 m wide and 6 m tall at `where`, never drawn.
Ref<SceneObject> volume(const std::string& name, Vec2 where, pf::Transform* parent) {
  Ref<SceneObject> o = object(name, where, parent);
  o->add<pf::BoxCollider2D>(Vec2{1, 6}).set_trigger(true);
  o->add<pf::MeshRenderer>().set_enabled(false);
  return o;
}

// Scenery: a flat rectangle behind the track.
void prop(const std::string& name, Vec2 at, Vec2 size, pf::Color c, pf::Transform* parent) {
  sprite(*object(name, at, parent, k_behind), size, c);
}

// A leaf hinged at its left end, standing raised at ANGLE, that lowers flat onto X,Y once the
// front wheel passes the trigger and DELAY s have gone.
void build_swingbridge(const LevelPiece& p, pf::Transform* parent) {
  const Vec2 hinge = p.box.centre - Vec2{p.box.size.x / 2, 0};
  Ref<SceneObject> leaf = object("SwingBridge", hinge, parent);
  block("SwingBridgeDeck", p.box.centre, p.box.size, k_wood, &leaf->transform());
  Ref<SceneObject> flat = object("SwingBridgeDown", hinge, parent);
  leaf->transform().set_euler({0, 0, p.numbers[0]});
  prop("SwingBridgePost", hinge - Vec2{0, 1.5f}, {0.4f, 3}, k_dark, parent);
  Ref<SceneObject> v = volume("SwingBridgeTrigger", p.trigger, parent);
  auto& lower = v->add<AngleRotateTrigger>();
  lower.objectToMove = leaf;
  lower.targetObj = &flat->transform();
  lower.delay = p.numbers[1];
  lower.duration = 3;
}

// A platform that glides by DX,DY, starting DELAY s after a wheel passes the trigger, and
// stops where it is 2 x DELAY + 3 s after the touch.
void build_glider(const LevelPiece& p, pf::Transform* parent) {
  Ref<SceneObject> platform = block("Glider", p.box.centre, p.box.size, k_yellow, parent);
  Ref<SceneObject> goal = object("GliderGoal", p.box.centre + p.points[0], parent);
  Ref<SceneObject> mark = object("GliderMark", p.box.centre + p.points[0], &goal->transform());
  Ref<SceneObject> v = volume("GliderTrigger", p.trigger, parent);
  v->transform().set_parent(&platform->transform(), true);
  auto& glide = v->add<circleComponent1>();
  glide.targetObj = &mark->transform();
  glide.delay = p.numbers[0];
  glide.duration = 2;
}

// A flap W long hanging from a hinge at X,Y on a gantry, across the track, that the bike's body
// swings up to ANGLE degrees (0: pointing ahead) as it passes the trigger.
void build_turngate(const LevelPiece& p, pf::Transform* parent) {
  const Vec2 hinge = p.box.centre;
  Ref<SceneObject> pivot = object("TurnGate", hinge, parent);
  block("TurnGateFlap", hinge + Vec2{p.box.size.x / 2, 0}, p.box.size, {0.85f, 0.2f, 0.15f, 1},
        &pivot->transform());
  pivot->transform().set_euler({0, 0, -90});
  prop("TurnGateBeam", hinge + Vec2{0, 0.3f}, {p.box.size.x * 2, 0.3f}, k_dark, parent);
  prop("TurnGatePost", hinge + Vec2{-p.box.size.x, -p.box.size.x / 2}, {0.3f, p.box.size.x + 0.6f},
       k_dark, parent);
  Ref<SceneObject> v = volume("TurnGateTrigger", p.trigger, parent);
  auto& turn = v->add<RotateObject>();
  turn.RotateObj = pivot;
  turn.Rotval = p.numbers[0];
}

bool horizontal(const LevelPiece& p) {
  return p.kind == "x";
}

// Where a filler's block goes: its own coordinate on the other axis, VALUE on its axis.
Vec2 mark_of(const LevelPiece& p, Vec2 block_at, float value) {
  return horizontal(p) ? Vec2{value, block_at.y} : Vec2{block_at.x, value};
}

void build_filler(const LevelPiece& p, pf::Transform* parent) {
  Ref<SceneObject> b = block("FillBlock", p.box.centre, p.box.size, k_steel, parent);
  Ref<SceneObject> v = volume("FillTrigger", p.trigger, parent);
  auto& fill = v->add<TrackFill>();
  fill.axisToMove = p.kind;
  fill.objectToMove = b;
  fill.refObject = object("FillMark", mark_of(p, p.box.centre, p.numbers[0]), parent);
  fill.timeTravel = p.numbers[1];
}

void build_fillers(const LevelPiece& p, pf::Transform* parent) {
  Ref<SceneObject> v = volume("FillTrigger", p.trigger, parent);
  auto& fill = v->add<TrackFill3>();
  fill.axisToMove = p.kind;
  fill.timeTravel = p.numbers[3];
  for (int i = 0; i < static_cast<int>(p.numbers[0]); ++i) {
    const Vec2 at = p.box.centre + Vec2{p.numbers[1] * static_cast<float>(i), 0};
    fill.objectToMove.push_back(block("FillBlock", at, p.box.size, k_steel, parent));
    fill.refObject.push_back(object("FillMark", mark_of(p, at, p.numbers[2]), parent));
  }
}

void build_step(const LevelPiece& p, pf::Transform* parent) {
  Ref<SceneObject> b = block("SlidingStep", p.box.centre, p.box.size, k_wood, parent);
  b->set_tag("moveObj");
  auto& s = b->add<steps>();
  s.objectToMove = b;
  s.xPos = p.numbers[0];
}

// A flatbed at X,Y (its bed W x H) with a low gate at each end: the rear one lies sunk until it
// closes behind the bike, the front one stands until the truck is past TO_X. The cab and the
// wheels stand behind the track, so nothing but the bed and the gates is ridden against.
void build_truck(const LevelPiece& p, pf::Transform* parent) {
  constexpr float k_gate = 1.0f;  // m the gates stand above the bed
  const Vec2 c = p.box.centre, size = p.box.size;
  const float top = c.y + size.y / 2;
  Ref<SceneObject> truck = object("Truck", c, parent);
  pf::Transform* t = &truck->transform();
  block("TruckBed", c, size, k_truck, t);
  Ref<SceneObject> back = block("TruckBackGate", {c.x - size.x / 2 + 0.1f, top - k_gate / 2},
                                {0.2f, k_gate}, k_dark, t);
  Ref<SceneObject> front = block("TruckFrontGate", {c.x + size.x / 2 - 0.1f, top + k_gate / 2},
                                 {0.2f, k_gate}, k_dark, t);
  prop("TruckCab", {c.x + size.x / 2 - 1.2f, top + 1.1f}, {2.2f, 2.2f}, {0.8f, 0.2f, 0.15f, 1}, t);
  prop("TruckChassis", {c.x, c.y - size.y / 2 - 0.3f}, {size.x, 0.6f}, k_dark, t);
  for (float dx : {-0.35f, 0.35f})
    prop("TruckWheel", {c.x + dx * size.x, c.y - size.y / 2 - 0.6f}, {0.9f, 0.9f},
         {0.1f, 0.1f, 0.1f, 1}, t);
  // The front wheel boards as it comes onto the bed.
  Ref<SceneObject> v = volume("TruckTrigger", {c.x - size.x / 2 + 1.5f, top + 2}, t);
  auto& carrier = v->add<truckCarrier>();
  carrier.MoveObj = truck;
  carrier.targetObj = object("TruckTarget", {p.numbers[0], c.y}, parent);
  carrier.backGate = back;
  carrier.frontGate = front;
  carrier.posToIncrease = k_gate;
}

}  // namespace

void build_motions(const LevelLayout& level, pf::Transform* parent) {
  for (const LevelPiece& p : level.pieces) {
    const std::string& v = p.verb;
    if (v == "swingbridge") build_swingbridge(p, parent);
    if (v == "glider") build_glider(p, parent);
    if (v == "turngate") build_turngate(p, parent);
    if (v == "filler") build_filler(p, parent);
    if (v == "fillers") build_fillers(p, parent);
    if (v == "step") build_step(p, parent);
    if (v == "truck") build_truck(p, parent);
  }
}

}  // namespace content
