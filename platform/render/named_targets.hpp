// Named touch targets for scripted input: an object's name stands for the pixel it shows at.
#pragma once

#include <optional>
#include <string_view>

#include "platform/math/vec.hpp"

namespace pf {

// The pixel where the active object of that name appears, seen through a camera in its own
// tree (searched from its topmost ancestor) or else the main camera. nullopt when the object or
// a camera is missing, or the object is behind a perspective camera.
std::optional<Vec2> named_target_pixel(std::string_view name);

// Makes the current engine's scripted input resolve names as touch targets only (objects seen by
// a camera), for set-ups without a UI; the game installs ui::install_element_target_resolver.
void install_touch_target_resolver();

}  // namespace pf
