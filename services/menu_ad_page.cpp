// The menu house ad.
#include "services/menu_ad_page.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/transform.hpp"
#include "platform/os/links.hpp"
#include "platform/tween/tween.hpp"
#include "services/ad_manager.hpp"

namespace {
// Runs the ad page as a chain: creation hides it, Open queues showMenuAd by name, and Close hides
// it again and hands control to AdManager for its reopen pop-ups. AdManager also supplies the
// delay, picture and link, and its absence is checked wherever it is used.
constexpr float k_fade_in_s = 1;
constexpr float k_close_delay_s = 2.5f;
constexpr float k_close_grow_s = 0.4f;
}  // namespace

MenuAdPage::MenuAdPage() {
  // call_later finds the method by this text, so it must match the name used in Open.
  expose("showMenuAd", &MenuAdPage::showMenuAd);
}

void MenuAdPage::on_create() {
  instance = this;
  object().set_active(false);
}

void MenuAdPage::Open() {
  call_later("showMenuAd", AdManager::instance ? AdManager::instance->menuAdDelay : 1.0f);
}

void MenuAdPage::showMenuAd() {
  object().set_active(true);
  if (MenuAdImg) MenuAdImg->fade_alpha_to(1, k_fade_in_s, true);
  if (CloseBtn) {
    // The tween grows back to the scale it finds, so full size is restored first.
    CloseBtn->transform().set_local_scale({1, 1, 1});
    // Full size is reached at about 2.5 + 0.4 = 2.9 s.
    pf::tween::scale_from(*CloseBtn, {{"x", 0},
                                      {"y", 0},
                                      {"time", k_close_grow_s},
                                      {"delay", k_close_delay_s},
                                      {"easetype", "spring"}});
  }
}

void MenuAdPage::MenuAdClick() {
  const AdManager* ads = AdManager::instance.get();
  if (ads && !ads->MenuAdLinkTo.empty())
    pf::Engine::current().system<pf::Links>().open_url(ads->MenuAdLinkTo);
  // Runs with or without a link, so a tap on the picture dismisses the page either way.
  Close();
}

void MenuAdPage::Close() {
  object().set_active(false);
  if (AdManager::instance) AdManager::instance->CheckNDisplayReopenPopups();
}

void MenuAdPage::SetMenuAdTexture() {
  if (MenuAdImg && AdManager::instance) MenuAdImg->sprite = AdManager::instance->menuAdImg;
}
