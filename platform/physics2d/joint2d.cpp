// Joints: made once both bodies are in the world, made again when either comes back, and broken
// after a step when a hinge pulls harder than its limit.
#include "platform/physics2d/joint2d.hpp"

#include <cmath>

#include "internal2d.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"

namespace pf {

using detail::to_b2;
using detail::to_pf;

// Clearing live_ here and in on_disable means teardown runs once, whichever comes first. Only base
// members are used, since the subclass part is already destroyed.
Joint2D::~Joint2D() {
  if (!live_) return;
  live_ = false;
  remove();
  world_->impl().remove_joint(this);
}

Body2D* Joint2D::body() const {
  for (Body2D* b : object().get_all<Body2D>())
    if (b->body_) return b;
  return nullptr;
}

void Joint2D::set_connected_body(Body2D* body) {
  connected_ = body;
  remake();
}

// Clearing broken_ lets a joint that broke earlier be made again; try_make returns early while it
// is set.
void Joint2D::on_enable() {
  world_ = &Engine::current().system<Physics2D>();
  live_ = true;
  broken_ = false;
  world_->impl().add_joint(this);
  try_make();
}

void Joint2D::on_disable() {
  if (!live_) return;
  live_ = false;
  remove();
  world_->impl().remove_joint(this);
}

// Leaves broken_ alone, so changing a setting on a broken joint does not bring it back.
void Joint2D::remake() {
  if (!live_) return;
  remove();
  try_make();
}

void Joint2D::break_joint() {
  remove();
  broken_ = true;
}

void Joint2D::try_make() {
  if (!live_ || joint_ || broken_) return;
  detail::World2D& w = world_->impl();
  make_now(w.world);
  // Reached whenever make_now gave up, be it for a missing body, a body paired with itself or a
  // locked world.
  if (!joint_) w.joints_waiting = true;  // tried again whenever the world settles
}

void Joint2D::make_now(b2World& w) {
  Body2D* a = body();
  Body2D* b = connected_.get();
  // body() only returns a body whose body_ is set, so just the connected one needs that check.
  if (!a || !b || !b->body_ || a == b) return;
  // Box2D refuses to create joints while it is stepping.
  if (w.IsLocked()) return;
  joint_ = make_joint(w, a->body_, b->body_);
  if (joint_) joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

void Joint2D::remove() {
  if (!joint_) return;
  b2Joint* j = joint_;
  joint_ = nullptr;
  world_->impl().world.DestroyJoint(j);
}

// ---- Wheel -----------------------------------------------------------------------------------

namespace {
// Box2D's conversion uses k = m·w² and c = 2·m·ratio·w, with w = 2·pi·hz and m the reduced mass.
// Two 2 kg bodies give m = 1 kg, so 4 Hz at ratio 0.7 becomes about 632 N/m and 35 N·s/m.
void spring_of(float& k, float& c, bool use_hz, float hz, float ratio, float stiffness,
               float damping, const b2Body* a, const b2Body* b) {
  if (use_hz) {
    b2LinearStiffness(k, c, hz, ratio, a, b);
  } else {
    k = stiffness;
    c = damping;
  }
}
}  // namespace

b2Joint* WheelJoint2D::make_joint(b2World& world, b2Body* a, b2Body* b) {
  // The rest point is taken once per wheel. Were it read at each remake, a wheel pushed 0.1 m up
  // its travel would make that its new rest position.
  if (!anchor_.known || anchor_.wheel != connected_body()) {
    anchor_.known = true;
    anchor_.local = to_pf(a->GetLocalPoint(b->GetPosition()));
    anchor_.wheel = connected_body();
  }
  b2WheelJointDef def;
  def.bodyA = a;
  def.bodyB = b;
  def.localAnchorA = to_b2(anchor_.local);
  // The wheel's origin, the same point GetPosition gave for the anchor, so travel reads zero at
  // rest.
  def.localAnchorB.SetZero();
  const float axis = deg_to_rad(s_.axis_deg);
  // The default 90 degrees gives (0, 1), so translation grows as the wheel moves towards the
  // body's +y.
  def.localAxisA.Set(std::cos(axis), std::sin(axis));
  def.enableMotor = s_.motor;
  def.motorSpeed = deg_to_rad(s_.motor_speed_deg);
  def.maxMotorTorque = s_.max_torque;
  spring_of(def.stiffness, def.damping, s_.use_hz, s_.hz, s_.ratio, s_.stiffness, s_.damping, a, b);
  def.collideConnected = false;
  return world.CreateJoint(&def);
}

// A spring given as plain stiffness does not depend on mass and stays as it is.
void WheelJoint2D::masses_changed() {
  if (s_.use_hz) apply_spring();
}

// Updates the existing joint in place; with none, the stored settings are picked up by make_joint.
void WheelJoint2D::apply_spring() {
  auto* j = static_cast<b2WheelJoint*>(joint());
  if (!j) return;
  float k = 0, c = 0;
  spring_of(k, c, s_.use_hz, s_.hz, s_.ratio, s_.stiffness, s_.damping, j->GetBodyA(),
            j->GetBodyB());
  j->SetStiffness(k);
  j->SetDamping(c);
}

void WheelJoint2D::set_suspension_angle(float deg) {
  s_.axis_deg = deg;
  remake();
}

void WheelJoint2D::set_spring(float frequency_hz, float damping_ratio) {
  s_.use_hz = true;
  s_.hz = frequency_hz;
  s_.ratio = damping_ratio;
  apply_spring();
}

void WheelJoint2D::set_spring_stiffness(float stiffness, float damping) {
  s_.use_hz = false;
  s_.stiffness = stiffness;
  s_.damping = damping;
  apply_spring();
}

float WheelJoint2D::stiffness() const {
  if (auto* j = static_cast<const b2WheelJoint*>(joint())) return j->GetStiffness();
  // With no joint there are no masses to convert a frequency with, hence 0.
  return s_.use_hz ? 0 : s_.stiffness;
}

float WheelJoint2D::damping() const {
  if (auto* j = static_cast<const b2WheelJoint*>(joint())) return j->GetDamping();
  return s_.use_hz ? 0 : s_.damping;
}

void WheelJoint2D::set_motor(bool on, float speed_deg_per_s, float max_torque) {
  s_.motor = on;
  s_.motor_speed_deg = speed_deg_per_s;
  s_.max_torque = max_torque;
  if (auto* j = static_cast<b2WheelJoint*>(joint())) {
    j->EnableMotor(on);
    j->SetMotorSpeed(deg_to_rad(speed_deg_per_s));
    j->SetMaxMotorTorque(max_torque);
  }
}

void WheelJoint2D::set_motor_speed(float deg_per_s) {
  s_.motor_speed_deg = deg_per_s;
  if (auto* j = static_cast<b2WheelJoint*>(joint())) j->SetMotorSpeed(deg_to_rad(deg_per_s));
}

float WheelJoint2D::translation() const {
  auto* j = static_cast<const b2WheelJoint*>(joint());
  return j ? j->GetJointTranslation() : 0;
}

// ---- Hinge -----------------------------------------------------------------------------------

b2Joint* HingeJoint2D::make_joint(b2World& world, b2Body* a, b2Body* b) {
  const Vec3 s = transform().lossy_scale();
  b2RevoluteJointDef def;
  // Box2D bodies carry no scale, so it is applied to the anchor here: (1, 0) at scale 2 lies 2 m
  // from the body's origin. Initialize also takes the current relative angle as zero, from which
  // angle() and the limits are measured.
  def.Initialize(a, b, a->GetWorldPoint(to_b2(pf::scale(anchor_, Vec2{s.x, s.y}))));
  def.enableLimit = use_limits_;
  def.lowerAngle = deg_to_rad(lower_deg_);
  def.upperAngle = deg_to_rad(upper_deg_);
  return world.CreateJoint(&def);
}

// Box2D turns the step's impulse into a force with inv_dt: 2 N·s over 1/60 s is 120 N, which
// breaks a limit of 100.
void HingeJoint2D::after_step(float inv_dt) {
  if (break_force_ <= 0 || !joint()) return;
  if (joint()->GetReactionForce(inv_dt).Length() > break_force_) break_joint();
}

// Remaking also resets the zero of angle() and of the limits to the current pose.
void HingeJoint2D::set_anchor(Vec2 local) {
  anchor_ = local;
  remake();
}

// Changes the joint in place, so the zero angle is kept. Box2D asserts that lower does not exceed
// upper.
void HingeJoint2D::set_limits(float lower_deg, float upper_deg) {
  use_limits_ = true;
  lower_deg_ = lower_deg;
  upper_deg_ = upper_deg;
  if (auto* j = static_cast<b2RevoluteJoint*>(joint())) {
    j->SetLimits(deg_to_rad(lower_deg), deg_to_rad(upper_deg));
    j->EnableLimit(true);
  }
}

void HingeJoint2D::clear_limits() {
  use_limits_ = false;
  if (auto* j = static_cast<b2RevoluteJoint*>(joint())) j->EnableLimit(false);
}

float HingeJoint2D::angle() const {
  auto* j = static_cast<const b2RevoluteJoint*>(joint());
  return j ? rad_to_deg(j->GetJointAngle()) : 0;
}

void HingeJoint2D::set_break_force(float newtons) {
  break_force_ = newtons;
}

}  // namespace pf
