// The coin pages' claim and close.
#include "services/claim_page.hpp"

#include "menus/upgradepage.hpp"
#include "platform/core/log.hpp"
#include "platform/storage/store.hpp"
#include "services/ad_manager.hpp"

namespace services {

namespace {

constexpr float k_close_after_claim_s = 1.5f;

}  // namespace

void pay_and_close(pf::Component& page, int coins, const std::string& what,
                   pf::SceneObject* effect) {
  if (Upgradepage::Addcash(coins)) {
    pf::store::event_when_saved(what + ": " + std::to_string(coins) + " coins paid");
    if (AdManager::instance) AdManager::instance->EnableParticlesCamera();
    if (effect) effect->set_active(true);
  } else {
    // No coin burst for coins that were not paid; the player is told instead.
    pf::log::error(what + ": " + std::to_string(coins) + " coins not paid: the store refused it");
    if (AdManager::instance) AdManager::instance->ShowToast(AdManager::k_not_saved_toast);
  }
  page.call_later("Close", k_close_after_claim_s);
}

void close_claim_page(pf::SceneObject& page) {
  if (AdManager::instance) AdManager::instance->DisableParticlesCamera();
  page.set_active(false);
}

}  // namespace services
