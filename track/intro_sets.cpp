// The intro set's creation and its stand's release, both once, at creation.
#include "track/intro_sets.hpp"

#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics2d/body2d.hpp"

void CreateIntroset::on_create() {
  pf::res::create(k_resource, transform().position(), pf::Quat{});
}

void Introset::on_create() {
  Enablerigidbodynow();
}

void Introset::Enablerigidbodynow() {
  if (Bikestandobj) Bikestandobj->set_kinematic(false);
}
