// The engine demonstration scene.
#include "content/demo/wheel_rig.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/math/quat.hpp"
#include "platform/math/scalar.hpp"
#include "platform/physics2d/body2d.hpp"
#include "platform/physics2d/collider2d.hpp"
#include "platform/physics2d/joint2d.hpp"
#include "platform/physics2d/world2d.hpp"

namespace content::demo {
namespace {

std::string fmt(const char* pattern, double a, double b) {
  char buf[128];
  std::snprintf(buf, sizeof buf, pattern, a, b);
  return buf;
}

// Reports the rig's first ground contact, its progress each second and its final resting place.
class RigReporter : public pf::Copyable<RigReporter> {
 public:
  pf::Ref<pf::Body2D> body;

  void on_start() override {
    if (body) {
      const pf::Vec3 p = body->transform().position();
      pf::log::event(fmt("rig created at (%.2f, %.2f)", p.x, p.y));
    }
  }
  void on_frame() override {
    if (!body) return;
    const double now = pf::time::now();
    if (now + 1e-9 >= next_report_) {
      next_report_ += 1.0;
      const pf::Vec3 p = body->transform().position();
      pf::log::event(fmt("rig at (%.2f, %.2f)", p.x, p.y) +
                     fmt(" speed %.2f m/s", body->speed(), 0));
    }
  }

 private:
  double next_report_ = 1.0;
};

// Reports a wheel's first touch of the ground.
class TouchReporter : public pf::Copyable<TouchReporter> {
 public:
  void on_contact_2d(pf::ContactPhase phase, const pf::Contact2D& c) override {
    if (phase != pf::ContactPhase::Begin || touched_ || !c.other || c.other->body()) return;
    touched_ = true;
    pf::log::event(object().name() + " touches the ground");
  }

 private:
  bool touched_ = false;
};

}  // namespace

std::vector<pf::Vec2> slope_outline() {
  // A 10 degree slope from x = -5 down to x = 40, then a flat run-out.
  std::vector<pf::Vec2> pts;
  const float slope = std::tan(pf::deg_to_rad(10));
  pts.push_back({-10, 45 * slope + 5});
  pts.push_back({-5, 45 * slope});
  pts.push_back({40, 0});
  pts.push_back({120, 0});
  return pts;
}

pf::SceneObject& build_ground(const std::vector<pf::Vec2>& points, float friction) {
  auto ground = pf::SceneObject::create("Ground");
  auto& chain = ground->add<pf::EdgeChainCollider2D>();
  chain.set_points(points);
  chain.set_friction(friction);
  return *ground;
}

Rig build_rig(pf::Vec2 at, const RigTuning& t) {
  Rig rig;
  rig.root = pf::SceneObject::create("WheelRig");
  rig.root->transform().set_position({at.x, at.y, 0});
  rig.body = pf::SceneObject::create("RigBody", &rig.root->transform());
  auto& body = rig.body->add<pf::Body2D>();
  body.set_mass(t.body_mass);
  body.set_inertia(t.body_inertia);
  body.set_angular_drag(2.0f);
  rig.body->add<pf::BoxCollider2D>(t.body_size);

  auto make_wheel = [&](const char* name, float x) {
    auto w = pf::SceneObject::create(name, &rig.root->transform());
    w->transform().set_local_position({x, -t.axle_below_body, 0});
    auto& wb = w->add<pf::Body2D>();
    wb.set_angular_drag(0.05f);
    auto& wc = w->add<pf::CircleCollider2D>(t.wheel_radius);
    wc.set_friction(t.wheel_friction);
    const float area = pf::k_pi * t.wheel_radius * t.wheel_radius;
    wc.set_density(t.wheel_mass / area);
    return w;
  };
  rig.rear_wheel = make_wheel("RearWheel", -t.wheelbase / 2);
  rig.front_wheel = make_wheel("FrontWheel", t.wheelbase / 2);

  auto joint = [&](pf::SceneObject& wheel, float axis_deg, float ratio) {
    auto& j = rig.body->add<pf::WheelJoint2D>();
    j.set_connected_body(wheel.get<pf::Body2D>());
    j.set_suspension_angle(axis_deg);
    j.set_spring(t.suspension_hz, ratio);
  };
  joint(*rig.rear_wheel, t.rear_axis_deg, t.rear_damping_ratio);
  joint(*rig.front_wheel, t.front_axis_deg, t.front_damping_ratio);
  return rig;
}

void build_demo_scene() {
  const RigTuning tuning;
  build_ground(slope_outline(), tuning.ground_friction);
  const float slope = std::tan(pf::deg_to_rad(10));
  // Start just above the slope near its top.
  Rig rig = build_rig({0, 40 * slope + 1.2f}, tuning);
  rig.root->add<RigReporter>().body = rig.body->get<pf::Body2D>();
  rig.rear_wheel->add<TouchReporter>();
  rig.front_wheel->add<TouchReporter>();
}

}  // namespace content::demo
