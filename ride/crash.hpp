// What starts a crash and what a crash changes in the track: the rider's collision tester, the
// 3D contact check of the bike set, the track pieces that switch between 2D and 3D colliders,
// the wheels' contact flags and the breakable links of hanging chains.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/physics3d.hpp"

class CollisionConverter;

// On the rider's 2D collider: any contact but the opponent's crashes the bike.
class RCollisionTester : public pf::Copyable<RCollisionTester> {
 public:
  pf::Ref<pf::SceneObject> mes;
  bool collided = false;
  // Track pieces switched to 3D by crashes, switched back at the next bike's first frame.
  inline static std::vector<pf::Ref<CollisionConverter>> Allcollisionconverters;

  RCollisionTester();
  void on_start() override;
  void on_contact_2d(pf::ContactPhase phase, const pf::Contact2D& contact) override;
  void on_trigger_2d(pf::ContactPhase phase, pf::Collider2D& other) override;

  void makefast();
  void camoff();

 private:
  void crash(pf::Collider2D& other);
};

// A track piece whose parts carry both a 2D collider (for the ride) and a 3D mesh collider
// (for the tumble after a crash).
class CollisionConverter : public pf::Copyable<CollisionConverter> {
 public:
  std::string _in = "2D";
  std::vector<pf::Ref<pf::Collider2D>> PCollisers;
  std::vector<pf::Ref<pf::MeshCollider3D>> MColliders;

  void on_start() override;
  void GetAllObjects();
  void ConvertCollisionTo2D();
  void ConvertCollisionTo3D();
};

// On a 3D collider of the bike set: a bridge it leaves falls; leaving the right leg crashes.
class Collisioncheck : public pf::Copyable<Collisioncheck> {
 public:
  void on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) override;
};

// On the wheel colliders: flags while the wheels touch something (nothing reads them).
class CollisionTester2D : public pf::Copyable<CollisionTester2D> {
 public:
  inline static bool front_collided = false;
  inline static bool rear_collided = false;
  void on_contact_2d(pf::ContactPhase phase, const pf::Contact2D& contact) override;
  void on_frame() override { front_collided = false; }
};

// A link of a 2D hinge chain that breaks when it bends or stretches too far.
class Breakable : public pf::Copyable<Breakable> {
 public:
  inline static pf::Ref<pf::AudioSource> audioSrc;  // shared player of the break sound
  float breakAngle = 30;       // degrees between this link's and the next link's up axes
  float breakDistance = 1.3f;  // m between the two links
  bool newMatPerChunk = true;
  bool limitBreakCount = false;  // one break budget for the whole chain
  int maxBreakCount = 3;
  pf::Ref<pf::AudioClip> chainBreakSound;
  pf::Ref<pf::SceneObject> breakFX;
  pf::Ref<pf::HingeJoint2D> joint, connectedJoint;
  pf::Ref<pf::Transform> connectedObject, tr;
  bool broken = false, jointGot = false;
  float time = 0;  // game time when the link was enabled
  int breakCount = 0;

  void on_create() override;
  void on_enable() override;
  void on_physics_step() override;

 private:
  void Break();
  // What the last step found the link whole with: while the two poses (by their world stamps)
  // and the limits stand, the tests give the same answer.
  bool whole_as_checked(const pf::Transform* own, const pf::Transform* other,
                        const pf::HingeJoint2D* other_joint) const;
  void note_checked(const pf::Transform* own, const pf::Transform* other,
                    const pf::HingeJoint2D* other_joint);
  pf::Fresh<const pf::Transform*> checked_tr_ = nullptr, checked_other_ = nullptr;
  pf::Fresh<const pf::HingeJoint2D*> checked_joint_ = nullptr;
  pf::Fresh<uint64_t> checked_stamp_ = 0, checked_other_stamp_ = 0;
  pf::Fresh<float> checked_angle_ = 0, checked_distance_ = 0;
};
