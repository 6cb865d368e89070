// Colliders: finding their body, placing their shapes in its frame, and runtime changes of
// material and trigger state.
#include "platform/physics2d/collider2d.hpp"

#include <algorithm>
#include <cmath>

#include "internal2d.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"

namespace pf {
namespace {

uint64_t g_next_serial = 0;

float signed_area(const std::vector<b2Vec2>& pts) {
  float a = 0;
  for (size_t i = 0; i < pts.size(); ++i) a += b2Cross(pts[i], pts[(i + 1) % pts.size()]);
  return 0.5f * a;
}

bool is_convex(const std::vector<b2Vec2>& pts) {
  int sign = 0;
  const size_t n = pts.size();
  for (size_t i = 0; i < n; ++i) {
    const float c = b2Cross(pts[(i + 1) % n] - pts[i], pts[(i + 2) % n] - pts[(i + 1) % n]);
    if (std::fabs(c) < 1e-9f) continue;
    const int s = c > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return true;
}

// Box2D turns a degenerate polygon into a 1 m box without a word; refuse it here instead.
void add_convex(detail::FixtureBuilder& b, const std::vector<b2Vec2>& pts, const char* what) {
  if (pts.size() < 3 || std::fabs(signed_area(pts)) <= b2_linearSlop * b2_linearSlop) {
    log::warn(std::string(what) + " collider on '" + b.collider->object().name() +
              "' is too thin to collide; skipped");
    return;
  }
  b2PolygonShape shape;
  shape.Set(pts.data(), static_cast<int32>(pts.size()));
  b2Fixture* f = b.add(shape);
  // Static blocks are ground too: they get the ground's skin, or a wheel's ground ray, which
  // starts just below the wheel, begins inside the default skin and misses. Set after creation
  // (the static body's fat bounds cover it).
  if (f && b.body && b.body->GetType() == b2_staticBody)
    f->GetShape()->m_radius = EdgeChainCollider2D::k_skin;
}

}  // namespace

using detail::to_b2;
using detail::to_pf;

Collider2D::Collider2D() : serial_(++g_next_serial) {}

void Collider2D::on_copied() {
  serial_ = ++g_next_serial;
  shape_changed();
}

Collider2D::~Collider2D() {
  if (live_) {
    live_ = false;
    detach();
  }
}

void Collider2D::on_enable() {
  world_ = &Engine::current().system<Physics2D>();
  live_ = true;
  attach();
}

void Collider2D::on_disable() {
  if (!live_) return;
  live_ = false;
  detach();
}

Body2D* Collider2D::find_body() const {
  for (const SceneObject* o = &object(); o; o = o->parent())
    for (Body2D* b : o->get_all<Body2D>())
      if (b->body_) return b;
  return nullptr;
}

void Collider2D::attach() {
  detach();
  detail::World2D& w = world_->impl();
  detail::FixtureBuilder fb;
  fb.collider = this;
  fb.out = &fixtures_;
  fb.material.friction = s_.friction;
  fb.material.restitution = s_.restitution;
  fb.material.density = s_.density;
  fb.material.isSensor = s_.trigger;
  const Vec3 ls = transform().lossy_scale();
  fb.scale = {ls.x, ls.y};
  const detail::Pose2 me = detail::world_pose(transform());
  Body2D* host = find_body();
  if (host) {
    // Placed from the transforms: where this object sits relative to the body's object.
    const detail::Pose2 bp = detail::world_pose(host->transform());
    const float c = std::cos(-bp.angle), s = std::sin(-bp.angle);
    const Vec2 d = me.pos - bp.pos;
    fb.rel_pos = {c * d.x - s * d.y, s * d.x + c * d.y};
    fb.rel_angle = me.angle - bp.angle;
    fb.body = host->body_;
    fb.body_angle = bp.angle;
    host_ = host;
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = to_b2(me.pos);
    def.angle = me.angle;
    own_body_ = w.world.CreateBody(&def);
    if (!own_body_) return;
    own_pose_.set(me.pos, transform().rotation(), me.angle);
    own_stamp_ = transform().world_stamp();
    w.add_standalone(this);
    fb.body = own_body_;
    fb.body_angle = me.angle;
  }
  make_shapes(fb);
  if (host) host->apply_mass();
}

void Collider2D::detach() {
  if (!world_) return;
  if (host_) {
    Body2D* h = host_;
    host_ = nullptr;
    std::vector<b2Fixture*> old;
    old.swap(fixtures_);
    if (h->body_) {
      for (b2Fixture* f : old) h->body_->DestroyFixture(f);
      h->apply_mass();
    }
  }
  if (own_body_) {
    fixtures_.clear();  // go with the body, and must not look like ours to the listener
    b2Body* b = own_body_;
    own_body_ = nullptr;
    detail::World2D& w = world_->impl();
    w.remove_standalone(this);
    w.world.DestroyBody(b);
  }
  fixtures_.clear();
}

void Collider2D::fixtures_lost() {
  fixtures_.clear();
  host_ = nullptr;
  // Re-attached (to a body further up or a static one) before the next step or query; not at
  // once, because the hierarchy may be half torn down when a body goes.
  if (live_) world_->impl().queue_attach(this);
}

void Collider2D::sync_own_body() {
  detail::ReadPose read;
  if (!own_pose_.moved_away(transform(), own_stamp_, read)) return;
  own_body_->SetTransform(to_b2(read.pos), read.turn);
  detail::wake_touching(own_body_);
  own_pose_.set(read.pos, read.rot, read.turn);
}

template <class F>
void Collider2D::each_contact(F&& fn) {
  b2Body* b = own_body_ ? own_body_ : (host_ ? host_->body_ : nullptr);
  if (!b) return;
  auto mine = [&](b2Fixture* f) {
    return std::find(fixtures_.begin(), fixtures_.end(), f) != fixtures_.end();
  };
  for (b2ContactEdge* e = b->GetContactList(); e; e = e->next)
    if (mine(e->contact->GetFixtureA()) || mine(e->contact->GetFixtureB()))
      fn(e->contact, e->other);
}

void Collider2D::set_trigger(bool on) {
  s_.trigger = on;
  for (b2Fixture* f : fixtures_) f->SetSensor(on);
  // Sleeping bodies resting on (or inside) this collider would not notice the change.
  if (host_ && host_->body_) host_->body_->SetAwake(true);
  each_contact([](b2Contact*, b2Body* other) { other->SetAwake(true); });
}

void Collider2D::set_friction(float friction) {
  s_.friction = friction;
  for (b2Fixture* f : fixtures_) f->SetFriction(friction);
  each_contact([](b2Contact* c, b2Body*) { c->ResetFriction(); });
}

void Collider2D::set_restitution(float restitution) {
  s_.restitution = restitution;
  for (b2Fixture* f : fixtures_) f->SetRestitution(restitution);
  each_contact([](b2Contact* c, b2Body*) { c->ResetRestitution(); });
}

void Collider2D::set_density(float kg_per_m2) {
  s_.density = kg_per_m2;
  for (b2Fixture* f : fixtures_) f->SetDensity(kg_per_m2);
  if (host_) host_->apply_mass();
}

void Collider2D::set_offset(Vec2 local) {
  s_.offset = local;
  shape_changed();
}

void Collider2D::refresh() {
  shape_changed();
}

void Collider2D::shape_changed() {
  if (live_) attach();
}

// ---- Shapes ----------------------------------------------------------------------------------

void CircleCollider2D::set_radius(float r) {
  radius_ = r;
  shape_changed();
}

void CircleCollider2D::make_shapes(detail::FixtureBuilder& b) const {
  const float r = radius_ * b.length_scale();
  if (!(r > 0)) {
    log::warn("circle collider on '" + object().name() + "' has no radius; skipped");
    return;
  }
  b2CircleShape shape;
  shape.m_p = b.point(offset());
  shape.m_radius = r;
  b.add(shape);
}

void BoxCollider2D::set_size(Vec2 size) {
  size_ = size;
  shape_changed();
}

void BoxCollider2D::set_angle(float deg) {
  angle_deg_ = deg;
  shape_changed();
}

void BoxCollider2D::make_shapes(detail::FixtureBuilder& b) const {
  const float a = deg_to_rad(angle_deg_);
  const float c = std::cos(a), s = std::sin(a);
  const float hw = 0.5f * size_.x, hh = 0.5f * size_.y;
  std::vector<b2Vec2> pts;
  for (Vec2 k : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
    const Vec2 v{k.x * hw, k.y * hh};
    pts.push_back(b.point(offset() + Vec2{c * v.x - s * v.y, s * v.x + c * v.y}));
  }
  add_convex(b, pts, "box");
}

void PolygonCollider2D::set_points(std::vector<Vec2> points) {
  points_ = std::move(points);
  shape_changed();
}

void PolygonCollider2D::make_shapes(detail::FixtureBuilder& b) const {
  std::vector<b2Vec2> pts;
  for (Vec2 p : points_) pts.push_back(b.point(p + offset()));
  if (pts.size() < 3) {
    log::warn("polygon collider on '" + object().name() + "' needs 3 points; skipped");
    return;
  }
  if (!is_convex(pts))
    log::warn("polygon collider on '" + object().name() + "' is not convex; its hull is used");
  const size_t n = pts.size();
  if (n <= static_cast<size_t>(b2_maxPolygonVertices)) {
    add_convex(b, pts, "polygon");
    return;
  }
  // Box2D takes at most 8 corners: a fan of pieces around the first corner covers the outline.
  const size_t per_piece = static_cast<size_t>(b2_maxPolygonVertices) - 2;
  for (size_t i = 1; i + 1 < n; i += per_piece) {
    std::vector<b2Vec2> piece{pts[0]};
    for (size_t j = i; j <= std::min(i + per_piece, n - 1); ++j) piece.push_back(pts[j]);
    add_convex(b, piece, "polygon");
  }
}

void EdgeChainCollider2D::set_points(std::vector<Vec2> points) {
  points_ = std::move(points);
  shape_changed();
}

void EdgeChainCollider2D::set_loop(bool on) {
  loop_ = on;
  shape_changed();
}

void EdgeChainCollider2D::make_shapes(detail::FixtureBuilder& b) const {
  // Box2D needs its vertices further apart than the slop.
  constexpr float k_min_gap_sq = b2_linearSlop * b2_linearSlop;
  std::vector<b2Vec2> pts;
  for (Vec2 p : points_) {
    const b2Vec2 v = b.point(p + offset());
    if (pts.empty() || b2DistanceSquared(v, pts.back()) > k_min_gap_sq) pts.push_back(v);
  }
  if (loop_ && pts.size() > 1 && b2DistanceSquared(pts.front(), pts.back()) <= k_min_gap_sq)
    pts.pop_back();
  if (pts.size() < (loop_ ? 3u : 2u)) {
    log::warn("edge chain on '" + object().name() + "' has too few points; skipped");
    return;
  }
  // Box2D chains collide on the right of their direction only: a loop must run
  // counter-clockwise to push outward, an open line right to left to hold things up.
  if (loop_) {
    if (signed_area(pts) < 0) std::reverse(pts.begin(), pts.end());
  } else {
    const b2Vec2 across = b2Mul(b2Rot(b.body_angle), pts.back() - pts.front());
    if (across.x > 0) std::reverse(pts.begin(), pts.end());
  }
  b2ChainShape chain;
  const int32 n = static_cast<int32>(pts.size());
  if (loop_) {
    chain.CreateLoop(pts.data(), n);
  } else {
    const b2Vec2 before = 2.0f * pts[0] - pts[1];
    const b2Vec2 after = 2.0f * pts[pts.size() - 1] - pts[pts.size() - 2];
    chain.CreateChain(pts.data(), n, before, after);
  }
  // The fixture holds its own copy of the chain, rebuilt with the default skin: the skin has to
  // be set on that copy. A static body's fat bounding box covers the growth.
  if (b2Fixture* f = b.add(chain)) f->GetShape()->m_radius = k_skin;
}

}  // namespace pf
