// Builds the more-games tile; it hides itself while no promoted game's picture is there.
#include "content/menu/more_games_tile.hpp"

#include "content/ui/ui_kit.hpp"
#include "services/other_game_controller.hpp"

namespace content {

using namespace content::ui;

// Puts the controller, the button and the click on the frame and gives the controller the picture
// to fill, so the returned tile and the object that takes the click are one and the same.
OtherGameController& build_more_games_tile(pf::SceneObject& main) {
  pf::UiImage& frame =
      image("MoreGamesTile", main, {0.86f, 0.5f}, {250, 170}, {}, {0.95f, 0.92f, 0.8f, 1});
  pf::UiImage& picture =
      image("OtherGameImage", frame.object(), k_centre, {236, 132}, {0, -12}, {1, 1, 1, 1});
  picture.preserve_aspect = true;
  // Keeps the picture, which covers most of the frame, out of hit testing, so that pointer hits
  // over it go to the frame, where the button sits.
  picture.raycast_target = false;
  label("MoreGamesLabel", frame.object(), {0.5f, 1}, {250, 30}, {0, -16}, "MORE GAMES", 24)
      .color = {0.1f, 0.12f, 0.2f, 1};
  auto& tile = frame.object().add<OtherGameController>();
  tile.OtherGameImage = &picture;
  on_click(frame.object().add<pf::UiButton>(), tile, &OtherGameController::MGBtnClick);
  return tile;
}

}  // namespace content
