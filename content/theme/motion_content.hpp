// Builds a layout's pieces that move when the player's bike touches them: drawbridges that
// lower, platforms that glide into a gap, gates that turn, blocks that rise or slide in, steps
// that slip away and the truck that carries the bike over a pit.
#pragma once

#include "content/levels/level_file.hpp"
#include "platform/core/transform.hpp"

namespace content {

void build_motions(const LevelLayout& level, pf::Transform* parent);

}  // namespace content
