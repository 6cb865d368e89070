// The game-service buttons.
#include "services/game_service_handlers.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/ui/ui_controls.hpp"
#include "services/ad_manager.hpp"
#include "services/log_system.hpp"

namespace {

// Connects the button on a handler's own object to one ad manager method, passed as a member
// pointer so that both handlers share this code. An object without a button is left alone.
template <class Hook>
void wire(pf::SceneObject& object, const char* line, Hook hook) {
  auto* button = object.get<pf::UiButton>();
  if (!button) return;
  // The manager is looked up at each click, so it need not exist yet when the button is wired. The
  // text is captured as a bare pointer and has to outlive the button, as a string literal does.
  button->clicked.subscribe([line, hook] {
    LogSystem::Log(line);
    if (AdManager* ads = AdManager::instance.get()) (ads->*hook)();
  });
}

}  // namespace

void ShowAchHandler::on_start() {
  wire(object(), "--- Show Achievements click", &AdManager::ShowAchievements);
}

void ShowLBHandler::on_start() {
  wire(object(), "--- Show Leaderboards click", &AdManager::ShowLeaderBoards);
}
