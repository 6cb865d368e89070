// Sections of the trial track that tilt under the trial bike's rear wheel and spring back 10 s
// after each time the wheel leaves them: one section, or every child of a parent together.
#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/transform.hpp"
#include "platform/math/quat.hpp"

class Rotatethistrack : public pf::Copyable<Rotatethistrack> {
 public:
  std::string axisname = "z";  // the tween's axis key, "x", "y" or "z"
  float rotationvalue = 0;     // degrees (world) about that axis
  float tweentime = 1;         // s
  pf::Quat startrot{};         // world rotation at the first frame

  void on_start() override;
  void on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) override;

 private:
  pf::Routine spring_back();
};

class Rotatetrack : public pf::Copyable<Rotatetrack> {
 public:
  pf::Ref<pf::Transform> parent;  // whose direct children tilt
  std::string axisname = "z";
  float rotationvalue = 0;  // degrees (world)
  float tweentime = 1;      // s
  pf::Quat startrot{};      // one rotation for every child: the last child's at the first frame

  void on_start() override;
  void on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) override;

 private:
  pf::Routine spring_back();
};

namespace track {
// The rotate tween a tilting section asks for: `axis` to `degrees` (world) in `time_s`, eased in
// and out, started again by every new touch and turning the way the angle's sign says.
void tilt(pf::SceneObject& section, const std::string& axis, float degrees, float time_s);
}  // namespace track
