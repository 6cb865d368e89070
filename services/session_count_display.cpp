// The visit-counter label.
#include "services/session_count_display.hpp"

#include <string>

#include "platform/core/scene_object.hpp"
#include "platform/storage/store.hpp"
#include "platform/ui/ui_graphics.hpp"

namespace {
// Fills a text label once, half a second after the start, from counters that other code keeps in
// the store; it writes none itself.
constexpr float k_fill_after_s = 0.5f;

const char* count_key(PageType page) {
  switch (page) {
    case PageType::Menu:
      return "MenuPageNavigationCount";
    case PageType::LvlSelection:
      return "LevelsPageNavigationCount";
    case PageType::Upgrade:
      return "UpgradePageNavigationCount";
    default:
      // Tells the caller to leave the label as it is.
      return nullptr;
  }
}
}  // namespace

void Session_N_PageNav_CountDisplay::on_start() {
  // The name must match the one given to expose in the constructor.
  call_later("SetNavigationCountDisplay", k_fill_after_s);
}

void Session_N_PageNav_CountDisplay::SetNavigationCountDisplay() {
  auto* text = object().get<pf::UiText>();
  if (!text) return;
  if (isSessionNavteCount) {
    // An unset launch count shows as 1, an unset page count as 0.
    text->text = "SessionCount=" + std::to_string(pf::store::get_int("SessionCount", 1));
    return;
  }
  if (const char* key = count_key(pageType))
    text->text = "PageNavigationCount=" + std::to_string(pf::store::get_int(key, 0));
}
