// What the engine layer costs over the physics it wraps: level 20 ridden on its solution as
// bikegame rides it, against bare Box2D and Bullet worlds holding copies of that ride's bodies,
// shapes and joints, stepped with the same inputs, in one run.
//
// The ride is played once to record, before every physics step, where each body is and how it
// moves (the drive, the track pieces' motions and the riders are the inputs). The bare worlds
// are copied from the engine's at the first step and then stepped: before each step every body
// takes the recorded velocities (and the recorded pose when it has drifted by more than a
// centimetre, or is kinematic), so the bare worlds meet the same contacts as the ride. Only the
// worlds' own steps are timed. A timed ride without the recorder gives the engine's figure.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "content/content_dir.hpp"
#include "content/run.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/engine_system.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics2d/collider2d.hpp"
#include "platform/physics2d/world2d.hpp"
#include "platform/physics3d/physics3d.hpp"

namespace {

constexpr int k_level = 20;
constexpr double k_ride_s = 86;  // the level ends at about 82 s; the page opens 1.5 s later

using Clock = std::chrono::steady_clock;

// One Box2D body as the ride had it just before a physics step: position, angle, linear and
// angular velocity. When alive is false the other fields are placeholders, so test alive before
// reading them.
struct Pose2 {
  b2Vec2 p;
  float angle;
  b2Vec2 v;
  float w;
  b2BodyType type;
  bool awake;
  bool alive;
};

// The Bullet counterpart of Pose2. flags holds the collision flags, which carry the static and
// kinematic bits, and activation holds the raw activation state, so apply_3d can restore both as
// they were.
struct Pose3 {
  btTransform xf;
  btVector3 v, w;
  int flags;
  int activation;
  bool alive;
};

// The bare worlds and what is needed to step them with the ride's inputs.
struct BareWorlds {
  // ---- Box2D.
  struct LayerFilter : b2ContactFilter {
    // Bit b of mask[a] is set when layers a and b collide. copy_2d fills it from the engine's
    // layer settings.
    std::array<uint32_t, 32> mask{};
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
      // The fixture's user data holds the layer number, 0 to 31, that copy_2d put there. It is not
      // a pointer here, unlike in the engine's own world.
      const auto la = static_cast<size_t>(a->GetUserData().pointer & 31);
      const auto lb = b->GetUserData().pointer & 31;
      if (!((mask[la] >> lb) & 1u)) return false;
      // A pair that passes the layer mask must still pass Box2D's own category, mask and group
      // rules, whose filter data copy_2d copies too.
      return b2ContactFilter::ShouldCollide(a, b);
    }
  };
  std::unique_ptr<b2World> world2d;
  LayerFilter filter;
  // Starting values; copy_2d replaces them with the engine's settings before the first step.
  int velocity_iterations = 8, position_iterations = 3;
  // Entry i is the copy of the recorder's original i, and apply_2d pairs poses with bodies by this
  // index, so entries must not be removed or reordered.
  std::vector<b2Body*> bodies2d;  // in the engine world's order at the copy
  // ---- Bullet.
  btDefaultCollisionConfiguration config;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world3d;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;  // copies: the ride rebuilds its own
  // A Bullet mesh shape refers to its triangle data without owning it, so the copied meshes are
  // kept here for as long as the shapes.
  std::vector<std::unique_ptr<btTriangleMesh>> meshes;
  std::vector<std::unique_ptr<btRigidBody>> bodies3d;
  std::vector<std::unique_ptr<btTypedConstraint>> hinges;
  // Counts joints of kinds that the copy functions do not rebuild, from both worlds together. It
  // is reported as a counter, so a reader can tell how complete the copy is.
  int joints_left_out = 0;

  // Members are destroyed in reverse order, so hinges and bodies go before world3d. They are taken
  // out of the world first, or the world's destructor would reach freed bodies. Hinges come out
  // before the bodies they join.
  ~BareWorlds() {
    if (world3d) {
      for (auto& h : hinges) world3d->removeConstraint(h.get());
      for (auto& b : bodies3d) world3d->removeRigidBody(b.get());
    }
  }
};

// Builds the bare Box2D world in the state of the engine's at this moment. originals and
// to.bodies2d are filled in the same order, which is what lets a recorded pose find its copy by
// index.
void copy_2d(b2World& from, const pf::Physics2D& physics, BareWorlds& to,
             std::vector<b2Body*>& originals) {
  to.world2d = std::make_unique<b2World>(from.GetGravity());
  b2World& w = *to.world2d;
  w.SetAllowSleeping(from.GetAllowSleeping());
  w.SetWarmStarting(from.GetWarmStarting());
  w.SetContinuousPhysics(from.GetContinuousPhysics());
  w.SetSubStepping(from.GetSubStepping());
  // Turns the layer table into bit masks. If layers 3 and 7 collide, mask[3] gets bit 7 (0x80),
  // and mask[7] gets bit 3 when the pair is asked the other way round.
  for (int a = 0; a < 32; ++a)
    for (int b = 0; b < 32; ++b)
      if (physics.layers_collide(a, b)) to.filter.mask[static_cast<size_t>(a)] |= 1u << b;
  w.SetContactFilter(&to.filter);
  to.velocity_iterations = physics.settings().velocity_iterations;
  to.position_iterations = physics.settings().position_iterations;
  // Maps each original body to its copy, so that the joints below can be attached to the copies.
  std::unordered_map<const b2Body*, b2Body*> copies;
  for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) originals.push_back(b);
  // Creating the copies oldest first leaves the new world's own list in the same order as the
  // original's.
  std::reverse(originals.begin(), originals.end());  // Box2D lists the newest first
  for (b2Body* b : originals) {
    b2BodyDef def;
    def.type = b->GetType();
    def.position = b->GetPosition();
    def.angle = b->GetAngle();
    def.linearVelocity = b->GetLinearVelocity();
    def.angularVelocity = b->GetAngularVelocity();
    def.linearDamping = b->GetLinearDamping();
    def.angularDamping = b->GetAngularDamping();
    def.allowSleep = b->IsSleepingAllowed();
    def.awake = b->IsAwake();
    def.fixedRotation = b->IsFixedRotation();
    def.bullet = b->IsBullet();
    def.enabled = b->IsEnabled();
    def.gravityScale = b->GetGravityScale();
    b2Body* c = w.CreateBody(&def);
    std::vector<b2Fixture*> fixtures;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
    // Fixtures are also listed newest first, so they are reversed for the same reason as the
    // bodies.
    std::reverse(fixtures.begin(), fixtures.end());
    for (b2Fixture* f : fixtures) {
      b2FixtureDef fd;
      // CreateFixture clones the shape into the new world, so lending it the ride's shape here
      // leaves no link between the two worlds.
      fd.shape = f->GetShape();
      fd.friction = f->GetFriction();
      fd.restitution = f->GetRestitution();
      fd.restitutionThreshold = f->GetRestitutionThreshold();
      fd.density = f->GetDensity();
      fd.isSensor = f->IsSensor();
      fd.filter = f->GetFilterData();
      // The engine's fixtures name their collider; the copy keeps only its object's layer.
      const auto* collider = reinterpret_cast<const pf::Collider2D*>(f->GetUserData().pointer);
      // A fixture without a collider gets layer 0. The low five bits match what LayerFilter reads
      // back.
      fd.userData.pointer =
          collider ? static_cast<uintptr_t>(collider->object().layer() & 31) : uintptr_t{0};
      c->CreateFixture(&fd);
    }
    // CreateFixture has just worked out mass from the densities. The original's mass, centre and
    // inertia are put over that result, in case the engine had set them itself; this has to follow
    // the last fixture.
    if (def.type == b2_dynamicBody) {
      b2MassData md;
      b->GetMassData(&md);
      c->SetMassData(&md);
    }
    copies[b] = c;
    to.bodies2d.push_back(c);
  }
  // Joints come after all the bodies, since both ends must already be in copies. Wheel and
  // revolute joints are rebuilt; other kinds are counted.
  for (b2Joint* j = from.GetJointList(); j; j = j->GetNext()) {
    b2Body* a = copies[j->GetBodyA()];
    b2Body* b = copies[j->GetBodyB()];
    if (j->GetType() == e_wheelJoint) {
      auto* wj = static_cast<b2WheelJoint*>(j);
      b2WheelJointDef d;
      d.bodyA = a;
      d.bodyB = b;
      d.collideConnected = j->GetCollideConnected();
      d.localAnchorA = wj->GetLocalAnchorA();
      d.localAnchorB = wj->GetLocalAnchorB();
      d.localAxisA = wj->GetLocalAxisA();
      d.enableLimit = wj->IsLimitEnabled();
      d.lowerTranslation = wj->GetLowerLimit();
      d.upperTranslation = wj->GetUpperLimit();
      d.enableMotor = wj->IsMotorEnabled();
      d.maxMotorTorque = wj->GetMaxMotorTorque();
      d.motorSpeed = wj->GetMotorSpeed();
      d.stiffness = wj->GetStiffness();
      d.damping = wj->GetDamping();
      w.CreateJoint(&d);
    } else if (j->GetType() == e_revoluteJoint) {
      auto* rj = static_cast<b2RevoluteJoint*>(j);
      b2RevoluteJointDef d;
      d.bodyA = a;
      d.bodyB = b;
      d.collideConnected = j->GetCollideConnected();
      d.localAnchorA = rj->GetLocalAnchorA();
      d.localAnchorB = rj->GetLocalAnchorB();
      // The reference angle is copied, not taken from the bodies' present pose, so the limits are
      // measured from the same zero as in the ride.
      d.referenceAngle = rj->GetReferenceAngle();
      d.enableLimit = rj->IsLimitEnabled();
      d.lowerAngle = rj->GetLowerLimit();
      d.upperAngle = rj->GetUpperLimit();
      d.enableMotor = rj->IsMotorEnabled();
      d.motorSpeed = rj->GetMotorSpeed();
      d.maxMotorTorque = rj->GetMaxMotorTorque();
      w.CreateJoint(&d);
    } else {
      ++to.joints_left_out;
    }
  }
}

// A copy of one of the shapes the engine makes (boxes, spheres, capsules, hulls, triangle
// meshes, empty shapes, compounds of these).
btCollisionShape* copy_shape(const btCollisionShape& s, BareWorlds& to) {
  std::unique_ptr<btCollisionShape> c;
  switch (s.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      // The box constructor expects half extents that include the margin and subtracts it itself.
      // Passing the extents without margin would shrink the copy.
      c = std::make_unique<btBoxShape>(
          static_cast<const btBoxShape&>(s).getHalfExtentsWithMargin());
      break;
    case SPHERE_SHAPE_PROXYTYPE:
      c = std::make_unique<btSphereShape>(static_cast<const btSphereShape&>(s).getRadius());
      break;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& cap = static_cast<const btCapsuleShape&>(s);
      // Bullet reports half the length of the cylinder part but its constructors take the whole,
      // without the caps: a half height of 0.5 gives h = 1.
      const btScalar r = cap.getRadius(), h = 2 * cap.getHalfHeight();
      // Axis 0 is X and 2 is Z; the plain capsule class stands along Y.
      if (cap.getUpAxis() == 0) {
        c = std::make_unique<btCapsuleShapeX>(r, h);
      } else if (cap.getUpAxis() == 2) {
        c = std::make_unique<btCapsuleShapeZ>(r, h);
      } else {
        c = std::make_unique<btCapsuleShape>(r, h);
      }
      break;
    }
    case CONVEX_HULL_SHAPE_PROXYTYPE: {
      const auto& hull = static_cast<const btConvexHullShape&>(s);
      // The points are handed over as a packed array of btVector3, which matches the constructor's
      // default stride.
      c = std::make_unique<btConvexHullShape>(&hull.getUnscaledPoints()->getX(),
                                              hull.getNumPoints());
      break;
    }
    case TRIANGLE_MESH_SHAPE_PROXYTYPE: {
      const btStridingMeshInterface& in =
          *static_cast<const btBvhTriangleMeshShape&>(s).getMeshInterface();
      // The triangles are read out and added to a fresh mesh, with all sub-parts joined into one.
      auto mesh = std::make_unique<btTriangleMesh>();
      for (int part = 0; part < in.getNumSubParts(); ++part) {
        const unsigned char *verts, *index;
        int nverts, vstride, stride, ntris;
        PHY_ScalarType vtype, itype;
        in.getLockedReadOnlyVertexIndexBase(&verts, nverts, vtype, vstride, &index, stride, ntris,
                                            itype, part);
        // Strides are in bytes, so the offset is added before the cast. Vertices are read as
        // floats and indices as 32-bit integers; a mesh in another format would need its own
        // branch on vtype and itype.
        auto vertex = [&](int i) {
          const auto* v = reinterpret_cast<const float*>(verts + i * vstride);
          return btVector3(v[0], v[1], v[2]);
        };
        for (int t = 0; t < ntris; ++t) {
          const auto* tri = reinterpret_cast<const int*>(index + t * stride);
          mesh->addTriangle(vertex(tri[0]), vertex(tri[1]), vertex(tri[2]));
        }
        in.unLockReadOnlyVertexBase(part);
      }
      c = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
      // The shape keeps a raw pointer to this mesh. Moving the unique_ptr leaves the mesh where it
      // is, so that pointer stays good.
      to.meshes.push_back(std::move(mesh));
      break;
    }
    case COMPOUND_SHAPE_PROXYTYPE: {
      // Each child is copied by a recursive call and lands in to.shapes before its compound. The
      // compound merely points at its children.
      const auto& in = static_cast<const btCompoundShape&>(s);
      auto compound = std::make_unique<btCompoundShape>();
      for (int i = 0; i < in.getNumChildShapes(); ++i)
        compound->addChildShape(in.getChildTransform(i), copy_shape(*in.getChildShape(i), to));
      c = std::move(compound);
      break;
    }
    default:
      // Empty shapes arrive here, as would any kind without a case above; such a copy touches
      // nothing.
      c = std::make_unique<btEmptyShape>();
      break;
  }
  // Set after construction because the constructors start from Bullet's default margin. A box
  // keeps its outer size when the margin changes.
  c->setMargin(s.getMargin());
  to.shapes.push_back(std::move(c));
  return to.shapes.back().get();
}

// Builds the bare Bullet world as copy_2d does for Box2D, with originals and to.bodies3d again
// sharing one index. The world borrows its dispatcher, broadphase, solver and configuration, so
// BareWorlds keeps them all.
void copy_3d(btDiscreteDynamicsWorld& from, BareWorlds& to, std::vector<btRigidBody*>& originals) {
  to.dispatcher = std::make_unique<btCollisionDispatcher>(&to.config);
  to.broadphase = std::make_unique<btDbvtBroadphase>();
  to.solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  to.world3d = std::make_unique<btDiscreteDynamicsWorld>(to.dispatcher.get(), to.broadphase.get(),
                                                         to.solver.get(), &to.config);
  btDiscreteDynamicsWorld& w = *to.world3d;
  w.setGravity(from.getGravity());
  // Copies the whole solver set-up, iteration count included, so that both worlds do the same
  // amount of solving per step.
  w.getSolverInfo() = from.getSolverInfo();
  w.setForceUpdateAllAabbs(from.getForceUpdateAllAabbs());
  std::unordered_map<const btRigidBody*, btRigidBody*> copies;
  btCollisionObjectArray& objects = from.getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    btRigidBody* b = btRigidBody::upcast(objects[i]);
    // Collision objects that are not rigid bodies are passed over, and get no index in either
    // list.
    if (!b) continue;
    const float inv_mass = b->getInvMass();
    // Bullet stores the inverse mass: 0.25 gives 4, and 0, used for bodies that forces cannot
    // move, gives mass 0.
    const btScalar mass = inv_mass > 0 ? 1 / inv_mass : 0;
    // There is no motion state, so the pose is set directly on the body below and stepping writes
    // nothing back to a scene object.
    btRigidBody::btRigidBodyConstructionInfo info(
        mass, nullptr, copy_shape(*b->getCollisionShape(), to), b->getLocalInertia());
    auto c = std::make_unique<btRigidBody>(info);
    c->setWorldTransform(b->getWorldTransform());
    c->setInterpolationWorldTransform(b->getWorldTransform());
    // Replaces the flags the constructor chose from the mass, which would otherwise leave a
    // kinematic body marked as static.
    c->setCollisionFlags(b->getCollisionFlags());
    c->setFlags(b->getFlags());
    c->setFriction(b->getFriction());
    c->setRollingFriction(b->getRollingFriction());
    c->setRestitution(b->getRestitution());
    c->setDamping(b->getLinearDamping(), b->getAngularDamping());
    c->setSleepingThresholds(b->getLinearSleepingThreshold(), b->getAngularSleepingThreshold());
    c->setLinearFactor(b->getLinearFactor());
    c->setAngularFactor(b->getAngularFactor());
    c->setCcdMotionThreshold(b->getCcdMotionThreshold());
    c->setCcdSweptSphereRadius(b->getCcdSweptSphereRadius());
    c->setLinearVelocity(b->getLinearVelocity());
    c->setAngularVelocity(b->getAngularVelocity());
    const btBroadphaseProxy* proxy = b->getBroadphaseHandle();
    // The group and mask come from the original's broadphase proxy, since the default overload
    // would choose its own.
    w.addRigidBody(c.get(), proxy->m_collisionFilterGroup, proxy->m_collisionFilterMask);
    // addRigidBody gives a moving body the world's gravity, so the body's own value has to be put
    // back afterwards.
    c->setGravity(b->getGravity());
    // Also after adding, which can change the state. The forced form is needed because
    // setActivationState will not leave the states that disable deactivation.
    c->forceActivationState(b->getActivationState());
    copies[b] = c.get();
    originals.push_back(b);
    to.bodies3d.push_back(std::move(c));
  }
  // Triggers riding on a body never pair with it.
  for (size_t i = 0; i < originals.size(); ++i)
    for (size_t k = 0; k < originals.size(); ++k)
      if (i != k && !originals[i]->isStaticObject() &&
          !originals[i]->checkCollideWithOverride(originals[k]))
        to.bodies3d[i]->setIgnoreCollisionCheck(to.bodies3d[k].get(), true);
  for (int i = 0; i < from.getNumConstraints(); ++i) {
    btTypedConstraint* t = from.getConstraint(i);
    if (t->getConstraintType() != HINGE_CONSTRAINT_TYPE) {
      ++to.joints_left_out;
      continue;
    }
    auto* h = static_cast<btHingeConstraint*>(t);
    btRigidBody* a = copies[&h->getRigidBodyA()];
    // A hinge fixed to the world has Bullet's shared fixed body as its second end. That body is
    // not in copies, so the lookup fails and the one-body constructor is used.
    auto found_b = copies.find(&h->getRigidBodyB());
    std::unique_ptr<btHingeConstraint> c;
    if (found_b != copies.end()) {
      c = std::make_unique<btHingeConstraint>(*a, *found_b->second, h->getAFrame(), h->getBFrame(),
                                              h->getUseReferenceFrameA());
    } else {
      c = std::make_unique<btHingeConstraint>(*a, h->getAFrame(), h->getUseReferenceFrameA());
    }
    // Bullet treats a lower limit above the upper one as a free hinge, so such a pair is not set.
    if (h->getLowerLimit() <= h->getUpperLimit())
      c->setLimit(h->getLowerLimit(), h->getUpperLimit(), h->getLimitSoftness(),
                  h->getLimitBiasFactor(), h->getLimitRelaxationFactor());
    c->enableAngularMotor(h->getEnableAngularMotor(), h->getMotorTargetVelocity(),
                          h->getMaxMotorImpulse());
    // The second argument turns off collisions between the two joined bodies.
    w.addConstraint(c.get(), true);
    to.hinges.push_back(std::move(c));
  }
}

// Records, after the engine's own transform-to-body sync and before the worlds step, every
// body's state; the first call copies the worlds.
class Recorder : public pf::EngineSystem {
 public:
  explicit Recorder(pf::Engine& engine) : engine_(&engine) {}
  int order() const override { return 30; }  // after both physics systems
  void before_step(float /*dt*/) override {
    auto& p2 = engine_->system<pf::Physics2D>();
    auto& p3 = engine_->system<pf::Physics3D>();
    // Copying waits for the first step, when the level's bodies exist. The set of bodies is fixed
    // from then on: those created later in the ride are not recorded.
    if (!bare) {
      bare = std::make_unique<BareWorlds>();
      copy_2d(p2.vendor_world(), p2, *bare, originals2d_);
      copy_3d(p3.vendor_world(), *bare, originals3d_);
    }
    // The ride may destroy bodies, so a saved pointer may dangle. It is looked up by address among
    // the bodies now in the world, and read only if found.
    std::unordered_set<const b2Body*> live2;
    for (b2Body* b = p2.vendor_world().GetBodyList(); b; b = b->GetNext()) live2.insert(b);
    // Each call adds one entry here and one to steps3d, so the same index means the same step in
    // both.
    auto& s2 = steps2d.emplace_back();
    for (b2Body* b : originals2d_) {
      const bool alive = live2.count(b) > 0;
      // A body that is gone still gets an entry, which keeps the later bodies at their index.
      s2.push_back(alive ? Pose2{b->GetPosition(), b->GetAngle(), b->GetLinearVelocity(),
                                 b->GetAngularVelocity(), b->GetType(), b->IsAwake(), true}
                         : Pose2{{0, 0}, 0, {0, 0}, 0, b2_staticBody, false, false});
    }
    std::unordered_set<const btCollisionObject*> live3;
    btCollisionObjectArray& objects = p3.vendor_world().getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) live3.insert(objects[i]);
    auto& s3 = steps3d.emplace_back();
    for (btRigidBody* b : originals3d_) {
      const bool alive = live3.count(b) > 0;
      // The placeholder's flags are 0, without the static bit; apply_3d relies on this to notice a
      // static body that has gone.
      s3.push_back(alive ? Pose3{b->getWorldTransform(), b->getLinearVelocity(),
                                 b->getAngularVelocity(), b->getCollisionFlags(),
                                 b->getActivationState(), true}
                         : Pose3{btTransform::getIdentity(), {0, 0, 0}, {0, 0, 0}, 0, 0, false});
    }
  }

  std::unique_ptr<BareWorlds> bare;
  std::vector<std::vector<Pose2>> steps2d;
  std::vector<std::vector<Pose3>> steps3d;

 private:
  pf::Engine* engine_;
  std::vector<b2Body*> originals2d_;
  std::vector<btRigidBody*> originals3d_;
};

// Brings the bare Box2D bodies to the recorded state before a step. Small drift is left alone, so
// that the solver keeps its contacts instead of having bodies moved under it each step.
void apply_2d(BareWorlds& bare, const std::vector<Pose2>& poses) {
  for (size_t i = 0; i < poses.size(); ++i) {
    b2Body* b = bare.bodies2d[i];
    const Pose2& s = poses[i];
    if (!s.alive) {
      // Disabled, not destroyed, so that bodies2d keeps its indexes. Nothing enables the body
      // again.
      if (b->IsEnabled()) b->SetEnabled(false);
      continue;
    }
    if (b->GetType() != s.type) b->SetType(s.type);
    if (s.type == b2_staticBody) continue;
    // A sleeping body is put to sleep without correcting its pose or velocity, and costs the
    // solver as little as it did in the ride.
    if (!s.awake) {
      if (b->IsAwake()) b->SetAwake(false);
      continue;
    }
    // The limit is on the squared distance: 1e-4 is 0.01 squared. A drift of 0.008 gives 0.000064
    // and is kept; 0.012 gives 0.000144 and is corrected. The angle limit is 0.01 radians.
    const b2Vec2 d = b->GetPosition() - s.p;
    if (s.type == b2_kinematicBody || d.LengthSquared() > 1e-4f ||
        std::fabs(b->GetAngle() - s.angle) > 0.01f) {
      // SetTransform also updates the broad phase, so it is skipped when the pose is already
      // exact, as for a kinematic body at rest.
      if (b->GetPosition() != s.p || b->GetAngle() != s.angle) b->SetTransform(s.p, s.angle);
    }
    b->SetLinearVelocity(s.v);
    b->SetAngularVelocity(s.w);
    // Setting a zero velocity does not wake a body, so one that the ride had awake but still is
    // woken here.
    b->SetAwake(true);
  }
}

void apply_3d(BareWorlds& bare, const std::vector<Pose3>& poses) {
  for (size_t i = 0; i < poses.size(); ++i) {
    btRigidBody* b = bare.bodies3d[i].get();
    const Pose3& s = poses[i];
    // Skips scenery that is static in both worlds. A static body that has gone passes this test,
    // since its placeholder flags are 0, and is removed below.
    if (b->isStaticObject() && (s.flags & btCollisionObject::CF_STATIC_OBJECT)) continue;
    if (!s.alive) {
      // The isInWorld test makes the removal happen once, though the body is recorded as gone in
      // every later step.
      if (b->isInWorld()) {
        // The hinges go first, because the world would otherwise go on solving constraints on a
        // body it no longer holds.
        for (auto& h : bare.hinges)
          if (&h->getRigidBodyA() == b || &h->getRigidBodyB() == b)
            bare.world3d->removeConstraint(h.get());
        bare.world3d->removeRigidBody(b);
      }
      continue;
    }
    if (b->getCollisionFlags() != s.flags) b->setCollisionFlags(s.flags);
    const bool kinematic = (s.flags & btCollisionObject::CF_KINEMATIC_OBJECT) != 0;
    const btVector3 d = b->getWorldTransform().getOrigin() - s.xf.getOrigin();
    // The shortest path matters because a quaternion and its negative are the same rotation;
    // without it, equal poses could look a full turn apart.
    const btScalar turn =
        b->getWorldTransform().getRotation().angleShortestPath(s.xf.getRotation());
    if (kinematic || d.length2() > 1e-4f || turn > 0.01f) {
      b->setWorldTransform(s.xf);
      // The interpolation pose moves along with the world pose, so that the jump is not taken for
      // motion.
      b->setInterpolationWorldTransform(s.xf);
    }
    b->setLinearVelocity(s.v);
    b->setAngularVelocity(s.w);
    if (b->getActivationState() != s.activation) b->forceActivationState(s.activation);
  }
}

// Starts level 20 on its solution script, as bikegame does.
void start_level(pf::Engine& engine) {
  content::RunOptions run;
  run.level = k_level;
  std::string error;
  run.script = content::load_script(
      content::content_dir() / "levels" / (std::to_string(k_level) + ".solution"), &error);
  content::start_run(engine, run, nullptr);
}

// 86 s at 60 frames a second: 5160 frames.
constexpr int k_frames = static_cast<int>(k_ride_s * 60);

// Seconds of wall time the ride takes in the engine.
double ride_level() {
  pf::Engine engine;
  start_level(engine);
  // Set-up is outside the clock, but the first frame, which builds the level scene, is inside it.
  const auto t0 = Clock::now();
  for (int f = 0; f < k_frames; ++f) engine.step_frame();
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Each iteration plays the ride twice, first timed without the recorder and then recorded, and
// replays the recording on the bare worlds. Times are summed over the iterations and averaged at
// the end.
void BM_LevelTwentyEngineOverBarePhysics(benchmark::State& state) {
  double engine_s = 0, bare_s = 0;
  int64_t steps = 0;
  int joints_left_out = 0;
  size_t bodies2d = 0, bodies3d = 0;
  for (auto _ : state) {
    engine_s += ride_level();
    // Record a second ride and step its copies bare.
    pf::Engine engine;
    start_level(engine);
    engine.step_frame();  // the level scene is built at the end of this frame
    // The recorder is added once the level scene exists, so that its first step copies the level's
    // bodies. One frame has been played by now, which is why the loop below starts at 1.
    Recorder& rec = engine.system<Recorder>();
    for (int f = 1; f < k_frames; ++f) engine.step_frame();
    BareWorlds& bare = *rec.bare;
    // The length of one physics step, fixed here because the recorder ignores the dt it is given.
    // It must agree with the engine's step, or the recorded velocities would carry the copies a
    // different distance.
    const float dt = 0.02f;
    for (size_t i = 0; i < rec.steps2d.size(); ++i) {
      apply_2d(bare, rec.steps2d[i]);
      apply_3d(bare, rec.steps3d[i]);
      // The clock starts after both apply calls, so the cost of feeding in the recorded state is
      // left out.
      const auto s0 = Clock::now();
      bare.world2d->Step(dt, bare.velocity_iterations, bare.position_iterations);
      // With 0 substeps allowed, Bullet advances by exactly dt in one step, without collecting
      // time or splitting it.
      bare.world3d->stepSimulation(dt, 0);
      bare_s += std::chrono::duration<double>(Clock::now() - s0).count();
    }
    steps += static_cast<int64_t>(rec.steps2d.size());
    // The counts are read before the reset below, after which the bare reference is no longer
    // valid. They are overwritten, not summed, so the last iteration's values are reported.
    joints_left_out = bare.joints_left_out;
    bodies2d = bare.bodies2d.size();
    bodies3d = bare.bodies3d.size();
    rec.bare.reset();
  }
  const double n = static_cast<double>(state.iterations());
  // Mean per iteration in milliseconds: 6 s over 3 iterations gives 2000.
  state.counters["engine_ride_ms"] = engine_s / n * 1e3;
  state.counters["bare_physics_ms"] = bare_s / n * 1e3;
  state.counters["ratio"] = bare_s > 0 ? engine_s / bare_s : 0;
  // Simulated seconds per second of wall time: with the same 6 s, 86 * 3 / 6 = 43.
  state.counters["engine_sim_s_per_wall_s"] = engine_s > 0 ? k_ride_s * n / engine_s : 0;
  state.counters["steps"] = static_cast<double>(steps) / n;
  state.counters["bodies_2d"] = static_cast<double>(bodies2d);
  state.counters["bodies_3d"] = static_cast<double>(bodies3d);
  state.counters["joints_left_out"] = joints_left_out;
}
// The time column that the library prints covers both rides, the recording and the replay, so the
// counters are the figures to compare. The count is fixed at 3 because each iteration is long.
BENCHMARK(BM_LevelTwentyEngineOverBarePhysics)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
