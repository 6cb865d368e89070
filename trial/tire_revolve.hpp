// tireRevolve: turns its object by a fixed amount every frame, whatever the frame's length (a
// display tyre that keeps rolling on the spot).
#pragma once

#include "platform/core/component.hpp"

class tireRevolve : public pf::Copyable<tireRevolve> {
 public:
  float _x = 0, _y = 0, _z = 0;  // degrees per frame about the object's own axes

  void on_frame() override;
};
