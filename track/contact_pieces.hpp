// Two pieces that react to 3D trigger contacts by themselves: bodies held until the player's
// bike body enters, and a piece that goes back to its start in a volume named "Reset".
#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/quat.hpp"
#include "platform/math/vec.hpp"
#include "platform/physics2d/body2d.hpp"

class Enablerigidbodies : public pf::Copyable<Enablerigidbodies> {
 public:
  std::vector<pf::Ref<pf::Body2D>> Allrigidbodies;

  void on_start() override;
  void on_trigger_3d(pf::ContactPhase phase, pf::Collider3D& other) override;
};

class Resetpos : public pf::Copyable<Resetpos> {
 public:
  pf::Vec3 Startpos{};
  pf::Quat Startrot{};

  void on_start() override;
  void on_trigger_3d(pf::ContactPhase phase, pf::Collider3D& other) override;
};
