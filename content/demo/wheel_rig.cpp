// The engine demonstration scene.
#include "content/demo/wheel_rig.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/math/quat.hpp"
#include "platform/math/scalar.hpp"

namespace content::demo {
namespace {

// Formats a line with up to three numbers.
std::string fmt(const char* pattern, double a, double b, double c = 0) {
  char buf[128];
  std::snprintf(buf, sizeof buf, pattern, a, b, c);
  return buf;
}

// Reports where the rig starts and, each second, where it is and how fast it goes.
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
      pf::log::event(fmt("rig at (%.2f, %.2f) speed %.2f m/s", p.x, p.y, body->speed()));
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
  const float slope = std::tan(pf::deg_to_rad(10));
  return {{-10, 45 * slope + 5}, {-5, 45 * slope}, {40, 0}, {120, 0}};
}

pf::Ref<pf::SceneObject> build_ground(std::vector<pf::Vec2> points, bool loop) {
  pf::Ref<pf::SceneObject> g = pf::SceneObject::create("Ground");
  g->add<pf::EdgeChainCollider2D>(std::move(points), loop).set_friction(0.8f);
  return g;
}

namespace {
pf::Ref<pf::SceneObject> build_wheel(const char* name, pf::Transform* parent, pf::Vec2 local) {
  pf::Ref<pf::SceneObject> w = pf::SceneObject::create(name, parent);
  w->transform().set_local_position({local.x, local.y, 0});
  w->add<pf::CircleCollider2D>(k_wheel_radius).set_friction(1.0f);
  auto& rb = w->add<pf::Body2D>();
  rb.set_mass(12);
  rb.set_angular_drag(0.05f);
  return w;
}
}  // namespace

Rig build_rig(pf::Vec2 axles) {
  Rig r;
  r.root = pf::SceneObject::create("WheelRig");
  r.root->transform().set_position({axles.x, axles.y, 0});
  pf::Transform* root = &r.root->transform();

  // Body origin 0.45 m above the axles; its box 0.5 m above them; the centre of mass 0.05 m
  // behind the middle and 0.10 m above the axle line. The rider's box adds no mass.
  r.body = pf::SceneObject::create("RigBody", root);
  r.body->transform().set_local_position({0, 0.45f, 0});
  r.body->add<pf::BoxCollider2D>(pf::Vec2{1.6f, 0.4f}).set_offset({0, 0.05f});
  pf::Ref<pf::SceneObject> rider = pf::SceneObject::create("Rider", &r.body->transform());
  rider->transform().set_local_position({-0.15f, 0.75f, 0});
  rider->add<pf::BoxCollider2D>(pf::Vec2{0.4f, 0.9f}).set_density(0);
  r.body_rb = &r.body->add<pf::Body2D>();
  r.body_rb->set_mass(200);
  r.body_rb->set_inertia(100);
  r.body_rb->set_center_of_mass({-0.05f, -0.35f});
  r.body_rb->set_angular_drag(2.0f);

  r.rear = build_wheel("RearWheel", root, {-0.75f, 0});
  r.front = build_wheel("FrontWheel", root, {0.75f, 0});
  r.rear_rb = r.rear->get<pf::Body2D>();
  r.front_rb = r.front->get<pf::Body2D>();

  auto spring = [&](float axis_deg, float ratio, pf::Body2D* wheel) {
    auto& j = r.body->add<pf::WheelJoint2D>();
    j.set_suspension_angle(axis_deg);
    j.set_spring(8, ratio);
    j.set_connected_body(wheel);
    return &j;
  };
  r.rear_joint = spring(100, 1.4f, r.rear_rb);
  r.front_joint = spring(125, 1.0f, r.front_rb);
  return r;
}

void build_demo_scene() {
  build_ground(slope_outline());
  const float slope = std::tan(pf::deg_to_rad(10));
  // Just above the slope near its top.
  Rig rig = build_rig({0, 40 * slope + 0.6f});
  rig.root->add<RigReporter>().body = rig.body_rb;
  rig.rear->add<TouchReporter>();
  rig.front->add<TouchReporter>();
}

}  // namespace content::demo
