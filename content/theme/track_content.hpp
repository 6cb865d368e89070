// Builds a layout's opponent and moving track pieces: steering, boost and flame volumes, the
// dynamic-object volumes with what they act on, the started pieces with their start triggers,
// the lifts and the physics releases.
#pragma once

#include "content/levels/level_file.hpp"
#include "platform/core/transform.hpp"

namespace content {

// The pieces that must come first in the layout: gravity sets find the first start trigger of
// the layout as theirs, so each set's own trigger is built before any other.
void build_drop_sets(const LevelLayout& level, pf::Transform* parent);
// The opponent's spawn marker (before the player's, so the player's rider is set up last) and
// its steering volumes.
void build_opponent(const LevelLayout& level, pf::Transform* parent);
// Every other piece of the layout.
void build_track_pieces(const LevelLayout& level, pf::Transform* parent);

}  // namespace content
