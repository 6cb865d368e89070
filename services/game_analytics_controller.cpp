// Page entries as progression events.
#include "services/game_analytics_controller.hpp"

#include <string>

#include "platform/analytics/analytics.hpp"

// Starts the analytics system and translates page types into its progression events. The page
// picks both the kind of event and its name: menu pages send a fixed name, while a level's start,
// completion and failure share one name built from its number.
void GameAnalyticsController::on_start() {
  pf::Engine::current().system<pf::Analytics>().initialise();
}

void GameAnalyticsController::SetGameAnalyticsEvent(PageType page, int level, int /*score*/) {
  const std::string level_name = "Level_" + std::to_string(level);
  auto& analytics = pf::Engine::current().system<pf::Analytics>();
  // Entering level 7 and losing it sends Start and then Fail, both for "Level_7". There is no
  // default branch, so a value outside the cases falls through to the end.
  switch (page) {
    case PageType::Menu:
      return analytics.progression_event(pf::Progression::Start, "Menu");
    case PageType::LvlSelection:
      return analytics.progression_event(pf::Progression::Start, "LvlSelection");
    case PageType::Upgrade:
      return analytics.progression_event(pf::Progression::Start, "Upgrade");
    case PageType::InGame:
      return analytics.progression_event(pf::Progression::Start, level_name);
    case PageType::LC:
      return analytics.progression_event(pf::Progression::Complete, level_name);
    case PageType::LF:
      return analytics.progression_event(pf::Progression::Fail, level_name);
    // Counts as a Start under its own name, not as a Fail of the level.
    case PageType::PreLF:
      return analytics.progression_event(pf::Progression::Start, "PreLF");
  }
}
