// Blocks that slide into a gap when a wheel comes (one block, or several arriving 0.2 s apart),
// and a step that slides away once when touched.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"

class TrackFill : public pf::Copyable<TrackFill> {
 public:
  std::string axisToMove;  // "x", "y" or "z"; anything else moves nothing
  pf::Ref<pf::SceneObject> objectToMove;
  pf::Ref<pf::SceneObject> refObject;  // where the block goes, on that axis
  float timeTravel = 1;                // s

  void on_trigger_2d(pf::ContactPhase phase, pf::Collider2D& other) override;
  void on_contact_2d(pf::ContactPhase phase, const pf::Contact2D& contact) override;
};

// The trial bike's gap filler: the same slide on its body's touch, with the library's ease.
class TrackFill2 : public pf::Copyable<TrackFill2> {
 public:
  std::string axisToMove;
  pf::Ref<pf::SceneObject> objectToMove;
  pf::Ref<pf::SceneObject> refObject;
  float timeTravel = 1;  // s

  void on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) override;
};

class TrackFill3 : public pf::Copyable<TrackFill3> {
 public:
  std::string axisToMove;
  std::vector<pf::Ref<pf::SceneObject>> objectToMove;
  std::vector<pf::Ref<pf::SceneObject>> refObject;  // one per block
  float timeTravel = 1;                             // s

  void on_trigger_2d(pf::ContactPhase phase, pf::Collider2D& other) override;
};

class steps : public pf::Copyable<steps> {
 public:
  pf::Ref<pf::SceneObject> objectToMove;
  pf::Ref<pf::Transform> obj;  // objectToMove's transform, taken at the first frame
  float xPos = 0;              // m along x
  bool colOnce = true;

  void on_start() override;
  void on_contact_2d(pf::ContactPhase phase, const pf::Contact2D& contact) override;
};

namespace track {
// Slides `block` on `axis` to `ref`'s world coordinate on that axis, started again by every new
// wheel; `ease` empty leaves the library's default. An axis other than "x", "y" or "z" does
// nothing. Times in s.
void fill_gap(pf::SceneObject* block, const std::string& axis, const pf::SceneObject* ref,
              float time_s, float delay_s, const char* ease);
}  // namespace track
