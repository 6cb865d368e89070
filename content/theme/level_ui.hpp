// The pages of a level scene: level complete, level fail, skip level, resume, pause and the
// loading screen, on a canvas of their own, wired into the level controller.
#pragma once

class GameController;

namespace content {

void build_level_pages(GameController& controller);

}  // namespace content
