// PathCurve: Catmull-Rom pieces with an arc-length table for even-speed walking.
#include "platform/tween/path.hpp"

#include <algorithm>
#include <utility>

#include "platform/math/scalar.hpp"

namespace pf::tween {

namespace {
// Samples per piece for the length table; plenty for the gentle curves content draws.
constexpr int k_samples = 24;
}  // namespace

PathCurve::PathCurve(std::vector<Vec3> nodes) : nodes_(std::move(nodes)) {
  const int pieces = static_cast<int>(nodes_.size()) - 1;
  if (pieces < 1) return;
  lengths_.reserve(static_cast<size_t>(pieces * k_samples + 1));
  lengths_.push_back(0);
  Vec3 prev = nodes_.front();
  for (int p = 0; p < pieces; ++p)
    for (int s = 1; s <= k_samples; ++s) {
      const Vec3 q = on_piece(p, static_cast<float>(s) / k_samples);
      lengths_.push_back(lengths_.back() + distance(prev, q));
      prev = q;
    }
}

Vec3 PathCurve::on_piece(int piece, float u) const {
  const int last = static_cast<int>(nodes_.size()) - 1;
  const Vec3 p1 = nodes_[static_cast<size_t>(piece)];
  const Vec3 p2 = nodes_[static_cast<size_t>(piece + 1)];
  // Past either end the curve is continued by mirroring the neighbour node.
  const Vec3 p0 = piece > 0 ? nodes_[static_cast<size_t>(piece - 1)] : p1 * 2 - p2;
  const Vec3 p3 = piece + 2 <= last ? nodes_[static_cast<size_t>(piece + 2)] : p2 * 2 - p1;
  const float u2 = u * u;
  const float u3 = u2 * u;
  return 0.5f * (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
                 (p1 * 3 - p0 - p2 * 3 + p3) * u3);
}

Vec3 PathCurve::at(float t) const {
  if (nodes_.empty()) return {};
  if (t <= 0 || nodes_.size() == 1 || length() <= 0) return nodes_.front();
  if (t >= 1) return nodes_.back();  // exactly, so a path move ends on its last node
  const float want = clamp01(t) * length();
  // First sample at or past the wanted length, then interpolate within its sample span.
  const auto it = std::lower_bound(lengths_.begin(), lengths_.end(), want);
  const size_t hi =
      std::clamp<size_t>(static_cast<size_t>(it - lengths_.begin()), 1, lengths_.size() - 1);
  const float a = lengths_[hi - 1];
  const float b = lengths_[hi];
  const float frac = b > a ? (want - a) / (b - a) : 0;
  const float sample = (static_cast<float>(hi - 1) + frac) / k_samples;
  const int pieces = static_cast<int>(nodes_.size()) - 1;
  const int piece = std::min(static_cast<int>(sample), pieces - 1);
  return on_piece(piece, sample - static_cast<float>(piece));
}

}  // namespace pf::tween
