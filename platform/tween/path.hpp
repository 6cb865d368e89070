// A smooth curve through a list of points, walked at an even speed: what move tweens along a
// named path follow.
#pragma once

#include <vector>

#include "platform/math/vec.hpp"

namespace pf::tween {

// A Catmull-Rom curve that passes through every node, with the ends continued straight so the
// first and last pieces don't bend back. Progress counts arc length, so equal steps of t cover
// equal distances whatever the node spacing.
class PathCurve {
 public:
  PathCurve() = default;
  explicit PathCurve(std::vector<Vec3> nodes);

  // The point after a fraction t (clamped to [0, 1]) of the curve's length.
  Vec3 at(float t) const;
  // Length along the curve, in the nodes' units.
  float length() const { return lengths_.empty() ? 0 : lengths_.back(); }
  const std::vector<Vec3>& nodes() const { return nodes_; }

 private:
  Vec3 on_piece(int piece, float u) const;

  std::vector<Vec3> nodes_;
  std::vector<float> lengths_;  // arc length at each sample, k_samples per piece
};

}  // namespace pf::tween
