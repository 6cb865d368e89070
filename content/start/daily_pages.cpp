// The daily gift and offline-earnings pages and their opener.
#include "content/start/daily_pages.hpp"

#include <string>

#include "content/art/icons.hpp"
#include "content/ui/ui_kit.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "services/ad_manager.hpp"
#include "services/daily_gift_page.hpp"
#include "services/date_controller.hpp"
#include "services/offline_earnings_page.hpp"

namespace content {

using pf::SceneObject;
using namespace content::ui;

namespace {

// Builds the two pages hidden, and puts on their canvas a component that decides when they open.
// When the menu scene loads, the opener makes one decision per run: gift, offline earnings, both
// in turn, or neither. Its frame step then opens a postponed offline page once the gift is hidden,
// and otherwise refreshes the stamp that the hours away are counted from. That refresh waits for
// the first decision, because an earlier one would wipe out the absence before it was measured.
constexpr int k_menu_scene_index = 1;
constexpr pf::Color k_dim{0, 0, 0, 0.6f};
constexpr pf::Color k_panel{0.12f, 0.16f, 0.26f, 0.97f};
constexpr pf::Color k_gold{0.98f, 0.84f, 0.2f, 1};
constexpr pf::Color k_grey{0.45f, 0.45f, 0.5f, 1};

// Looks at the object's own switch; a null object counts as hidden.
bool shown(const SceneObject* o) {
  return o && o->active_self();
}

// A hidden full-screen page with its centred panel.
SceneObject& panel_of(SceneObject& root, pf::Vec2 size) {
  return image("PopUp", root, k_centre, size, {}, k_panel).object();
}

// A spray of coins over the panel, switched on by a claim.
SceneObject& coin_burst(const std::string& name, SceneObject& panel) {
  SceneObject& burst = *SceneObject::create(name, &panel.transform());
  // The burst covers the whole panel, so the positions below are fractions of the panel, measured
  // from its bottom left.
  burst.add<pf::UiRect>().set_stretch({0, 0}, {1, 1});
  static constexpr pf::Vec2 k_at[] = {{0.2f, 0.8f}, {0.35f, 0.95f}, {0.5f, 0.85f}, {0.65f, 0.97f},
                                      {0.8f, 0.8f}, {0.12f, 0.55f}, {0.88f, 0.55f}};
  int n = 0;
  for (const pf::Vec2 at : k_at) {
    pf::UiImage& coin = image("Coin" + std::to_string(++n), burst, at, {64, 64}, {}, {1, 1, 1, 1});
    coin.sprite = art::sprite_of(art::coin());
    // The burst is built after the panel's buttons and lies over them, so a coin that took clicks
    // could block one.
    coin.raycast_target = false;
  }
  burst.set_active(false);
  return burst;
}

pf::UiText& amount(SceneObject& panel, const std::string& text) {
  SceneObject& row = *SceneObject::create("Amount", &panel.transform());
  // The row spans 0.42 to 0.72 of the panel's height, about 193 to 331 of 460 units. The icon and
  // the text are placed in fractions of this row, not of the panel.
  row.add<pf::UiRect>().set_stretch({0, 0.42f}, {1, 0.72f});
  pf::UiImage& coin = image("CoinIcon", row, {0.3f, 0.5f}, {80, 80}, {}, {1, 1, 1, 1});
  coin.sprite = art::sprite_of(art::coin());
  pf::UiText& t = label("CoinsTxt", row, {0.55f, 0.5f}, {360, 100}, {}, text, 88);
  t.color = k_gold;
  return t;
}

void build_daily_gift(SceneObject& canvas) {
  SceneObject& root = page("DailyGiftPage", canvas, k_dim, true);
  auto& gift = root.add<DailyGiftPage>();
  SceneObject& panel = panel_of(root, {760, 460});
  gift.PopUp = &panel;
  label("Title", panel, {0.5f, 0.87f}, {720, 60}, {}, "DAILY GIFT", 54).color = k_gold;
  // The gift is a fixed sum, so its text is final here; the offline page starts at "0" because its
  // sum depends on the time away.
  gift.CoinsTxt = &amount(panel, std::to_string(DailyGiftPage::k_gift_coins));
  label("Hint", panel, {0.5f, 0.38f}, {720, 40}, {}, "Come back every day for another gift", 28);
  pf::UiButton& twice = button("GiftClaim2X", panel, {0.5f, 0.2f}, {320, 76}, {}, "CLAIM 2X");
  on_click(twice, gift, &DailyGiftPage::ClaimVideoBtnClick);
  gift.ClaimDouble = &twice.object();
  // The two claim buttons sit 0.14 of 460 apart, about 64 units, and their half heights add up to
  // 63, so making either taller makes them overlap.
  pf::UiButton& claim = button("GiftClaim", panel, {0.5f, 0.06f}, {200, 50}, {}, "CLAIM", k_grey);
  on_click(claim, gift, &DailyGiftPage::ClaimBtnClick);
  gift.Claim = &claim.object();
  pf::UiButton& close = button("GiftCloseBtn", panel, {1, 1}, {70, 70}, {-40, -40}, "X", k_grey);
  on_click(close, gift, &DailyGiftPage::Close);
  gift.CloseBtn = &close.object();
  gift.CoinEffect = &coin_burst("CoinEffect", panel);
}

void build_offline_earnings(SceneObject& canvas) {
  SceneObject& root = page("OfflineEarningsPage", canvas, k_dim, true);
  auto& offline = root.add<OfflineEarningsPage>();
  SceneObject& panel = panel_of(root, {760, 460});
  offline.PopUp = &panel;
  label("Title", panel, {0.5f, 0.87f}, {720, 60}, {}, "WELCOME BACK!", 54).color = k_gold;
  offline.CoinsTxt = &amount(panel, "0");
  label("Hint", panel, {0.5f, 0.38f}, {720, 40}, {}, "Your bikes earned coins while you were away",
        28);
  pf::UiButton& video =
      button("OfflineClaimVideo", panel, {0.5f, 0.2f}, {320, 76}, {}, "WATCH & CLAIM");
  on_click(video, offline, &OfflineEarningsPage::Claim_DoubleClick);
  offline.ClaimDouble = &video.object();
  pf::UiButton& claim =
      button("OfflineClaim", panel, {0.5f, 0.06f}, {200, 50}, {}, "CLAIM", k_grey);
  on_click(claim, offline, &OfflineEarningsPage::ClaimBtnClick);
  offline.Claim = &claim.object();
  offline.CoinsBlastEffect = &coin_burst("CoinsBlastEffect", panel);
}

}  // namespace

void DailyPagesOpener::on_enable() {
  // The handler holds a Ref instead of `this`, so a scene event that arrives after the opener is
  // gone finds null and does nothing.
  pf::Ref<DailyPagesOpener> self(this);
  *loaded_sub_ = pf::scene::loaded().subscribe([self](const pf::SceneInfo& scene) {
    if (DailyPagesOpener* opener = self.get(); opener && scene.index == k_menu_scene_index)
      opener->menu_entered();
  });
}

void DailyPagesOpener::on_disable() {
  if (*loaded_sub_ != 0) pf::scene::loaded().unsubscribe(*loaded_sub_);
  *loaded_sub_ = 0;
}

// Without a date controller this returns before `checked_` is set, so the next menu entry tries
// again. After 30 hours away both pages are due: the gift opens and the offline page is postponed.
// After 5 hours only the offline page opens, and after half an hour neither does. If the gift is
// due but its page does not exist, the offline page can still open at once.
void DailyPagesOpener::menu_entered() {
  DateController* dates = DateController::Instance.get();
  if (*checked_ || !dates) return;
  *checked_ = true;
  *last_seen_s_ = pf::time::real_now();
  const bool offline_due =
      dates->GetTimeSpanDifference_OfflineEarnings().total_hours() >= k_offline_hours;
  if (dates->GetTimeSpanDifference_DailyGift().total_hours() >= k_gift_hours &&
      DailyGiftPage::Instance) {
    DailyGiftPage::Instance->Open();
    *offline_after_gift_ = offline_due;
  } else if (offline_due && OfflineEarningsPage::Instance) {
    OfflineEarningsPage::Instance->Open(
        dates->GetTimeSpanDifference_OfflineEarnings().total_hours());
  }
}

void DailyPagesOpener::on_frame() {
  if (!*checked_) return;
  DateController* dates = DateController::Instance.get();
  OfflineEarningsPage* offline = OfflineEarningsPage::Instance.get();
  // A gift page that no longer exists counts as closed, so the postponed page cannot wait forever.
  if (*offline_after_gift_ &&
      !(DailyGiftPage::Instance && shown(&DailyGiftPage::Instance->object()))) {
    *offline_after_gift_ = false;
    // The hours are read afresh, so time spent on the gift page counts too; the stamp has not
    // moved meanwhile, because the frame step returns early while the page is postponed.
    if (offline && dates)
      offline->Open(dates->GetTimeSpanDifference_OfflineEarnings().total_hours());
    return;
  }
  // The page's own stamp is written when it opens; until it is claimed the hours stay its.
  if (*offline_after_gift_ || (offline && shown(&offline->object()))) return;
  // `last_seen_s_` stands still while the offline page is up, so if that lasted over 60 s the
  // stamp is written on the first frame after it closes.
  if (pf::time::real_now() - *last_seen_s_ < k_seen_period_s) return;
  *last_seen_s_ = pf::time::real_now();
  if (dates) dates->SetOfflineEarningLastTime();
}

// The opener sits on the canvas and not on a page, so hiding the pages does not switch it off.
void build_daily_pages(SceneObject& canvas) {
  build_daily_gift(canvas);
  build_offline_earnings(canvas);
  canvas.add<DailyPagesOpener>();
}

}  // namespace content
