// The login-coin ladder and the daily challenge pop-ups of the menu.
#include "content/menu/daily_pages.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "content/ui/ui_kit.hpp"
#include "menus/missionselectionpage.hpp"
#include "menus/player_pref_manager.hpp"
#include "menus/upgradepage.hpp"
#include "platform/core/log.hpp"
#include "platform/storage/store.hpp"
#include "services/ad_manager.hpp"
#include "services/daily_bonus_obj_zk.hpp"
#include "services/daily_challenge_timer.hpp"
#include "services/daily_new.hpp"
#include "services/popup_entry.hpp"
#include "services/rc_coins.hpp"
#include "services/stored_date_time.hpp"

namespace content {
namespace {

using pf::SceneObject;
using namespace content::ui;

constexpr pf::Color k_day_claimed{0.2f, 0.45f, 0.3f, 1};
constexpr pf::Color k_day_later{0.22f, 0.26f, 0.36f, 1};

// The login ladder: eight day tiles (claimed ones ticked, today's in gold) and CLAIM, which
// pays the day's coins into the game's total; X closes it and leaves them for later.
class LoginCoinsPage : public pf::Copyable<LoginCoinsPage> {
 public:
  pf::Ref<SceneObject> PopUp;
  std::vector<pf::Ref<dailyBonusObj_ZK>> days;
  pf::Ref<pf::UiText> ClaimTxt;

  void on_start() override {
    const int amount = RCCoins::CheckDailyCoins();
    if (amount <= 0) {
      object().set_active(false);
      return;
    }
    pf::log::event("pop-up: login coins " + std::to_string(amount));
    show(amount);
    if (PopUp) services::slide_in_popup(*PopUp);
  }

  void Claim() {
    // The ladder's step and its coins in one change: neither is saved without the other.
    int coins = 0;
    const bool saved = pf::store::change([&] {
      coins = RCCoins::AddDailyCoins();
      if (coins > 0) Upgradepage::Addcash(coins);
    });
    if (!saved) {
      if (AdManager::instance) AdManager::instance->ShowToast(AdManager::k_not_saved_toast);
    } else if (coins > 0) {
      pf::log::event("login coins paid: " + std::to_string(coins));
      if (AdManager::instance)
        AdManager::instance->ShowToast(std::to_string(coins) + " coins added successfully");
    }
    Close();
  }
  void Close() { object().set_active(false); }

 private:
  // Days before the stored step are claimed; today's is the stored step, or the first day
  // before any payout.
  void show(int amount) {
    const bool started = services::stored_date_time(RCCoins::keyy).has_value();
    const int today = started ? RCCoins::GetCurrentDay() : 0;
    for (int i = 0; i < static_cast<int>(days.size()); ++i) {
      dailyBonusObj_ZK* tile = days[static_cast<size_t>(i)].get();
      if (!tile) continue;
      if (tile->thisImg)
        tile->thisImg->color = i < today ? k_day_claimed : i == today ? k_gold_colour : k_day_later;
      if (tile->tick) tile->tick->object().set_active(i < today);
    }
    if (ClaimTxt) ClaimTxt->text = "CLAIM " + std::to_string(amount);
  }
};

// The daily challenge: once a day, a ride of the newest level open; until the next one, the
// time left. Daily_New on the same object checks which whenever the pop-up comes on.
class DailyChallengePage : public pf::Copyable<DailyChallengePage> {
 public:
  pf::Ref<Missionselectionpage> Selection;
  pf::Ref<SceneObject> PopUp;
  pf::Ref<SceneObject> Ready;    // shown while the challenge can be taken
  pf::Ref<SceneObject> Waiting;  // shown with the countdown
  pf::Ref<pf::UiText> LevelTxt;

  void Open() {
    object().set_active(true);  // Daily_New decides at its enabling
    const bool ready = DailyChallengeTimer::DailyChallangeActive;
    if (Ready) Ready->set_active(ready);
    if (Waiting) Waiting->set_active(!ready);
    if (LevelTxt) LevelTxt->text = "RIDE LEVEL " + std::to_string(level());
    pf::log::event(ready ? "daily challenge: ready" : "daily challenge: waiting");
    if (PopUp) services::slide_in_popup(*PopUp);
  }
  // Takes the day's challenge: the next one is a day away, and the level rides at once.
  void Play() {
    if (!DailyChallengeTimer::DailyChallangeActive) return;
    services::store_date_time(PlayerPrefManager::dailyCTime, services::local_now().add_days(1));
    DailyChallengeTimer::StartTimer();
    DailyChallengeTimer::DailyChallangeActive = false;
    object().set_active(false);
    if (Missionselectionpage* s = Selection.get()) s->Challengeclicked(level());
  }
  void Close() { object().set_active(false); }

 private:
  static int level() { return std::max(1, Upgradepage::StoredLevelsunlocked(1)); }
};

void build_login_coins(SceneObject& root) {
  SceneObject* panel = nullptr;
  // On: it decides at its first frame whether there is anything to claim.
  SceneObject& p =
      titled_popup("LoginCoinsPage", root, "DAILY LOGIN BONUS", {1120, 480}, true, panel);
  auto& page = p.add<LoginCoinsPage>();
  page.PopUp = panel;
  for (int i = 0; i < static_cast<int>(RCCoins::daycoins.size()); ++i) {
    const float x = 0.5f + (static_cast<float>(i) - 3.5f) * 0.118f;
    pf::UiImage& tile =
        image("Day" + std::to_string(i + 1), *panel, {x, 0.56f}, {118, 150}, {}, k_day_later);
    tile.raycast_target = false;
    label("DayName", tile.object(), {0.5f, 0.8f}, {118, 36}, {}, "DAY " + std::to_string(i + 1),
          24);
    label("DayCoins", tile.object(), {0.5f, 0.45f}, {118, 40}, {},
          std::to_string(RCCoins::daycoins[static_cast<size_t>(i)]), 30);
    pf::UiImage& tick =
        image("Tick", tile.object(), {0.5f, 0.14f}, {36, 36}, {}, {0.4f, 1, 0.5f, 1});
    tick.raycast_target = false;
    auto& day = tile.object().add<dailyBonusObj_ZK>();
    day.thisImg = &tile;
    day.tick = &tick;
    page.days.emplace_back(&day);
  }
  pf::UiButton& claim = button("LoginClaimButton", *panel, {0.5f, 0.14f}, {320, 80}, {}, "CLAIM");
  on_click(claim, page, &LoginCoinsPage::Claim);
  page.ClaimTxt = claim.object().transform().children().front()->object().get<pf::UiText>();
  on_click(button("LoginCloseButton", *panel, {1, 1}, {70, 70}, {-40, -40}, "X", k_grey_colour),
           page, &LoginCoinsPage::Close);
}

}  // namespace

void build_daily_pages(SceneObject& root, SceneObject& main_menu, Missionselectionpage& selection) {
  SceneObject* panel = nullptr;
  SceneObject& p =
      titled_popup("DailyChallengePage", root, "DAILY CHALLENGE", {760, 440}, false, panel);
  auto& daily = p.add<Daily_New>();
  auto& page = p.add<DailyChallengePage>();
  page.Selection = &selection;
  page.PopUp = panel;
  SceneObject& ready = *SceneObject::create("Ready", &panel->transform());
  ready.add<pf::UiRect>().set_stretch({0, 0}, {1, 1});
  page.LevelTxt = &label("ChallengeLevel", ready, {0.5f, 0.6f}, {700, 60}, {}, "", 40);
  on_click(button("DailyPlayButton", ready, {0.5f, 0.3f}, {300, 80}, {}, "PLAY"), page,
           &DailyChallengePage::Play);
  page.Ready = &ready;
  SceneObject& waiting = *SceneObject::create("Waiting", &panel->transform());
  waiting.add<pf::UiRect>().set_stretch({0, 0}, {1, 1});
  label("NextIn", waiting, {0.5f, 0.62f}, {700, 50}, {}, "NEXT CHALLENGE IN", 34);
  daily.timeTxt = &label("DailyTime", waiting, {0.5f, 0.42f}, {500, 80}, {}, "", 64);
  page.Waiting = &waiting;
  on_click(button("DailyCloseButton", *panel, {1, 1}, {70, 70}, {-40, -40}, "X", k_grey_colour),
           page, &DailyChallengePage::Close);
  on_click(button("DailyButton", main_menu, k_centre, {300, 70}, {0, -230}, "DAILY"), page,
           &DailyChallengePage::Open);

  build_login_coins(root);
}

}  // namespace content
