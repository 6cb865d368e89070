// The main menu's more-games tile: the next promoted game's picture, which opens its link.
#pragma once

#include "platform/core/scene_object.hpp"

class OtherGameController;

namespace content {

OtherGameController& build_more_games_tile(pf::SceneObject& main);

}  // namespace content
