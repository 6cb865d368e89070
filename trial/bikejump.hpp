// Bikejump: a jump pad. Whatever lands on it is pushed up for 3 s; Right Ctrl kicks the pad.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/vec.hpp"

class Bikejump : public pf::Copyable<Bikejump> {
 public:
  static constexpr float k_push_s = 3;
  static constexpr pf::Vec3 k_push{0, 2000, 0};       // N on what touched the pad
  static constexpr pf::Vec3 k_pad_kick{0, 10000, 0};  // N on the pad itself

  void on_frame() override;
  void on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) override;

 private:
  pf::Fresh<pf::Ref<pf::SceneObject>> pushed_;
  pf::Fresh<double> push_until_ = -1;  // game time, s
};
