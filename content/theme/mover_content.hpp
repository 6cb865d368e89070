// Builds a layout's endless movers: the platforms, planks and boats that are ridden on, and the
// pendulums, jars, gears, blades, signs, trains and running water around the track.
#pragma once

#include "content/levels/level_file.hpp"
#include "platform/core/transform.hpp"

namespace content {

void build_movers(const LevelLayout& level, pf::Transform* parent);

}  // namespace content
