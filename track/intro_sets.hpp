// A level's intro set: one object creates it from the resource "Helicopterset" where it stands,
// and the set lets the stand that holds the bike at the start fall.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"

namespace pf {
class Body2D;
}

class CreateIntroset : public pf::Copyable<CreateIntroset> {
 public:
  static constexpr const char* k_resource = "Helicopterset";

  void on_create() override;
};

class Introset : public pf::Copyable<Introset> {
 public:
  pf::Ref<pf::Body2D> Bikestandobj;  // the stand; kinematic until released

  void on_create() override;
  // The stand falls under 2D physics from now on.
  void Enablerigidbodynow();
};
