// The watch-to-unlock pop-up.
#include "services/watch_to_unlock_pop_up.hpp"

#include "menus/upgradepage.hpp"
#include "platform/storage/store.hpp"
#include "platform/ui/ui_graphics.hpp"
#include "services/ad_manager.hpp"
#include "services/popup_entry.hpp"

namespace {

// Runs the offer as a loop through Open: the first pass picks a locked bike and shows the offer,
// and a watched video stores the unlock, raises IsShowUnlockedPop and calls Open again for the
// success view. SelectedUpgradeIndex links the two passes, as it names both the display shown and
// the bike unlocked. Bike ids and array positions are different numbers, and UnlockUpgradeIndexs
// maps a position to its id.
constexpr const char* k_current_index = "CurrentUpgradeIndex";

}  // namespace

void WatchToUnlockPopUp::on_create() {
  // The instance is set before the object goes inactive, so other code can still reach the hidden
  // pop-up and open it.
  instance = this;
  IsShowUnlockedPop = false;
  object().set_active(false);
}

std::string WatchToUnlockPopUp::UnlockKey(int id) {
  return "Sportbike_" + std::to_string(id);
}

bool WatchToUnlockPopUp::IsLocked(int id) {
  // A bike bought on the bike page is no offer, though its key was never written here.
  return pf::store::get_int(UnlockKey(id), 0) == 0 && !Upgradepage::Owned(id);
}

bool WatchToUnlockPopUp::IsAllUpgradesUnLocked() const {
  for (int id : UnlockUpgradeIndexs)
    if (IsLocked(id)) return false;
  return true;
}

// Returns a position, not a bike id. With three entries, a stored 2 and that bike already
// unlocked, i wraps to (2 + 1) % 3 = 0, 0 is stored, and position 0 is tried next.
int WatchToUnlockPopUp::GetLockedUpgradeIndex() const {
  const int count = static_cast<int>(UnlockUpgradeIndexs.size());
  int i = pf::store::get_int(k_current_index, 0);
  // The list may be shorter than when the index was stored, so an index out of range starts again
  // at 0. An empty list skips the loop, and with it the division by count.
  if (i < 0 || i >= count) i = 0;
  // One turn of the array at most; the caller has made sure that one is locked.
  for (int tries = 0; tries < count; ++tries) {
    if (IsLocked(UnlockUpgradeIndexs[static_cast<size_t>(i)])) return i;
    i = (i + 1) % count;
    pf::store::set_int(k_current_index, i);
  }
  return 0;
}

void WatchToUnlockPopUp::ShowUpgrade() {
  if (AdManager::instance && AdManager::instance->Upgrades_N_Camera)
    AdManager::instance->Upgrades_N_Camera->set_active(true);
  // AllUpgrades is checked by its own size, since nothing here ties its length to that of
  // UnlockUpgradeIndexs.
  if (SelectedUpgradeIndex >= 0 && SelectedUpgradeIndex < static_cast<int>(AllUpgrades.size()))
    if (pf::SceneObject* shown = AllUpgrades[static_cast<size_t>(SelectedUpgradeIndex)].get())
      shown->set_active(true);
}

void WatchToUnlockPopUp::Open() {
  // Unlocking the last bike leaves nothing to offer, yet its success view must still show, hence
  // the second condition.
  if (IsAllUpgradesUnLocked() && !IsShowUnlockedPop) return;
  object().set_active(true);
  for (pf::SceneObject* view : {WatchTounlockPop.get(), CongratulationsPop.get()})
    if (view) view->set_active(false);
  for (const auto& upgrade : AllUpgrades)
    if (upgrade) upgrade->set_active(false);
  // This branch keeps SelectedUpgradeIndex, so the bike just won is displayed; choosing anew would
  // move on to the next locked one.
  if (IsShowUnlockedPop) {
    pf::store::set_int("UpgradeSingleItemWatch", 1);
    if (CongratulationsPop) CongratulationsPop->set_active(true);
    ShowUpgrade();
  } else {
    if (WatchTounlockPop) WatchTounlockPop->set_active(true);
    SelectedUpgradeIndex = GetLockedUpgradeIndex();
    ShowUpgrade();
    if (NoThanksBtn) services::pop_button(*NoThanksBtn, 0.5f, false);
  }
  if (PopUp) services::slide_in_popup(*PopUp);
  // The label turns invisible at once, FadeIn starts after 2 seconds and takes 2 more, so it is
  // fully visible about 4 seconds after opening.
  fade_label(0, 0);
  call_later("FadeIn", 2);
}

void WatchToUnlockPopUp::fade_label(float alpha, float time_s) {
  if (!NoThanksBtn) return;
  if (pf::SceneObject* label = services::button_label(*NoThanksBtn))
    if (auto* text = label->get<pf::UiText>()) text->fade_alpha_to(alpha, time_s, false);
}

void WatchToUnlockPopUp::FadeIn() {
  fade_label(1, 2);
}

void WatchToUnlockPopUp::WatchToUnlockBtnClick() {
  AdManager* ads = AdManager::instance.get();
  if (!ads) return;
  // The answer comes when the video is over, and the pop-up may be gone by then, so the callback
  // holds a reference it can test instead of a bare this.
  pf::Ref<WatchToUnlockPopUp> self(this);
  ads->ShowRewardVideoWithCallback([self](bool watched) {
    WatchToUnlockPopUp* popup = self.get();
    if (!watched || !popup) return;
    const int position = popup->SelectedUpgradeIndex;
    if (position < 0 || position >= static_cast<int>(popup->UnlockUpgradeIndexs.size())) return;
    const int id = popup->UnlockUpgradeIndexs[static_cast<size_t>(position)];
    pf::store::set_int(UnlockKey(id), 1);
    // The bike page's own record, so the unlock is the bike the player can ride.
    Upgradepage::Unlockbikenow(id);
    popup->IsShowUnlockedPop = true;
    popup->Open();
  });
}

void WatchToUnlockPopUp::Close() {
  if (AdManager::instance && AdManager::instance->Upgrades_N_Camera)
    AdManager::instance->Upgrades_N_Camera->set_active(false);
  object().set_active(false);
}
