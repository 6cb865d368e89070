// PolyGenerator: downward rays along a stretch, and the outline of what they hit.
#include "legacy/poly_generator.hpp"

#include "platform/render/debug_lines.hpp"

namespace {

// Walks sample points from start towards end, casts down from each and joins the hits in order; a
// miss adds no point, so the line bridges it.
const pf::Color k_outline_colour{1, 0.85f, 0.1f, 1};

}  // namespace

void PolyGenerator::on_start() {
  if (start && end) dir_ = end->transform().position() - start->transform().position();
}

void PolyGenerator::GeneratePoints() {
  points_.clear();
  if (!start || !end) return;
  const pf::Vec3 from = start->transform().position();
  // The unit vector keeps its slope, so origins rise or fall with end; the last lies 74.5 units
  // along.
  const pf::Vec3 u = pf::normalized(end->transform().position() - from);
  pf::Vec3 p = from;
  for (int i = 0; i < k_samples; ++i) {
    ray_ = pf::Ray3{p, {0, -1, 0}};
    info_ = pf::raycast_3d(ray_);
    if (info_) points_.push_back(info_.point);
    p = p + u * k_spacing;
  }
  for (size_t i = 1; i < points_.size(); ++i)
    pf::debug::line(points_[i - 1], points_[i], k_outline_colour);
}
