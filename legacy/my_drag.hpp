// The level editor's move tool: a piece pressed with the pointer follows it in the plane of the
// camera's view at the piece's own depth until the press ends.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/math/vec.hpp"

class myDrag : public pf::Copyable<myDrag> {
 public:
  void on_start() override;
  void on_pointer_down() override;
  void on_pointer_up() override;
  void on_frame() override;

  bool isBeingDrag() const { return *isBeingDrag_; }
  pf::Vec3 mPos() const { return mPos_; }

 private:
  pf::Fresh<pf::Vec3> mPos_;
  pf::Fresh<bool> isBeingDrag_ = false;
};
