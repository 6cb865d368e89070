// Builds the service layer's pop-ups: a dimmed screen with a panel, its texts and buttons wired
// to the pop-up's click operations.
#include "content/start/service_popups.hpp"

#include <string>

#include "content/art/icons.hpp"
#include "content/bike/bike_catalogue.hpp"
#include "content/start/daily_pages.hpp"
#include "content/ui/ui_kit.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/storage/store.hpp"
#include "services/ad_manager.hpp"
#include "services/coins_added_pop_up.hpp"
#include "services/dont_destroy.hpp"
#include "services/exit_pop_up.hpp"
#include "services/gift_box_pop_up.hpp"
#include "services/rate_page.hpp"
#include "services/share_page.hpp"
#include "services/watch_to_unlock_pop_up.hpp"
#include "services/welcome_gift_page.hpp"

namespace content {

using pf::SceneObject;
using namespace content::ui;

namespace {

// Puts the pop-ups on one canvas that outlives scene changes, each hidden until something opens
// it. A builder gets a root and a panel from the shared shell, adds the pop-up's component, binds
// the buttons to its methods and stores in its fields the parts it must reach later. The exit
// prompt differs: its component lives on the service object and only its screen is on the canvas.
// Some builders also read or fill the ad manager, so its settings must be in place first, and the
// order of the builders decides which pop-up covers which.
constexpr pf::Color k_dim{0, 0, 0, 0.6f};
// Opaque: a see-through panel lets the title art and the page behind it show through its text.
constexpr pf::Color k_panel{0.12f, 0.16f, 0.26f, 1};
constexpr pf::Color k_gold{0.98f, 0.84f, 0.2f, 1};
constexpr pf::Color k_grey{0.45f, 0.45f, 0.5f, 1};
// The colour of a star whose gold image is switched off.
constexpr pf::Color k_star_off{0.3f, 0.3f, 0.35f, 1};
constexpr pf::Vec2 k_wide{260, 80};
// The bike page's bikes that a video may unlock (bike numbers; bike 0 is owned from the start).
constexpr int k_video_bikes[] = {1, 2, 3, 4, 5};

// A hidden full-screen pop-up with its centred panel.
struct Shell {
  // The scene owns both objects; the shell only refers to them while a builder runs.
  SceneObject& root;
  SceneObject& panel;
};
Shell shell(const std::string& name, SceneObject& canvas, pf::Vec2 size) {
  SceneObject& root = page(name, canvas, k_dim, true);
  SceneObject& panel = image("PopUp", root, k_centre, size, {}, k_panel).object();
  return {root, panel};
}

void build_coins_added(SceneObject& canvas) {
  Shell s = shell("CoinsAddedPopUp", canvas, {760, 440});
  auto& popup = s.root.add<CoinsAddedPopUp>();
  popup.PopUp = &s.panel;
  popup.Desc = &label("Desc", s.panel, {0.5f, 0.85f}, {720, 60}, {}, "", 40);
  popup.RewardDesc = &label("RewardDesc", s.panel, {0.5f, 0.6f}, {400, 90}, {}, "0", 80);
  popup.RewardDesc->color = k_gold;
  // This word never changes, so the component gets no pointer to it, unlike the description and
  // the amount above.
  label("CoinsWord", s.panel, {0.5f, 0.43f}, {400, 40}, {}, "COINS", 32);
  pf::UiButton& two = button("Claim2XBtn", s.panel, {0.5f, 0.22f}, {300, 80}, {}, "CLAIM 2X");
  on_click(two, popup, &CoinsAddedPopUp::Claim2XBtnClick);
  popup.Claim2XBtn = &two.object();
  pf::UiButton& claim = button("ClaimBtn", s.panel, {0.5f, 0.06f}, {200, 50}, {}, "CLAIM", k_grey);
  on_click(claim, popup, &CoinsAddedPopUp::ClaimBtnClick);
  popup.ClaimBtn = &claim.object();
}

void build_gift_box(SceneObject& canvas) {
  Shell s = shell("GiftBoxPopUp", canvas, {760, 440});
  auto& popup = s.root.add<GiftBoxPopUp>();
  popup.PopUp = &s.panel;
  label("Title", s.panel, {0.5f, 0.85f}, {720, 60}, {}, "A GIFT FOR YOU!", 48).color = k_gold;
  image("Box", s.panel, {0.5f, 0.55f}, {140, 120}, {}, {0.85f, 0.2f, 0.25f, 1});
  // Made after the box, so it lies over it: a 24-unit band on a 140-unit box leaves 58 on either
  // side.
  image("Ribbon", s.panel, {0.5f, 0.55f}, {24, 120}, {}, k_gold);
  label("Hint", s.panel, {0.5f, 0.33f}, {720, 40}, {}, "Watch a video to open it", 30);
  pf::UiButton& go = button("ContinueBtn", s.panel, {0.5f, 0.17f}, k_wide, {}, "OPEN");
  on_click(go, popup, &GiftBoxPopUp::ContinueBtnClick);
  popup.ContinueBtn = &go.object();
  pf::UiButton& no =
      button("NoThanksBtn", s.panel, {0.5f, 0.04f}, {220, 44}, {}, "NO THANKS", k_grey);
  on_click(no, popup, &GiftBoxPopUp::NoThanksBtnClick);
  popup.NoThanksBtn = &no.object();
}

// The sum is written into the text once, here, so `WelcomeGiftReward` must be set before the
// pop-ups are built; with 500 it reads "A welcome gift of 500 coins for your first bikes".
void build_welcome_gift(const AdManager& ads, SceneObject& canvas) {
  Shell s = shell("WelcomeGiftPage", canvas, {760, 440});
  auto& popup = s.root.add<WelcomeGiftPage>();
  popup.PopUp = &s.panel;
  label("Title", s.panel, {0.5f, 0.82f}, {720, 60}, {}, "WELCOME!", 56).color = k_gold;
  popup.Desc = &label(
      "Desc", s.panel, {0.5f, 0.55f}, {700, 90}, {},
      "A welcome gift of " + std::to_string(ads.WelcomeGiftReward) + " coins for your first bikes",
      32);
  pf::UiButton& claim = button("ClaimBtn", s.panel, {0.5f, 0.18f}, k_wide, {}, "CLAIM");
  // Claimed once for the installation: the start scene opens the page until this is stored.
  claim.clicked.subscribe([] { claim_welcome_gift(); });
  // A second handler on the same button: the one above records the claim, this one runs the page's
  // own response.
  on_click(claim, popup, &WelcomeGiftPage::claimBtnClick);
  // This page keeps the button component itself, where the other pop-ups keep the button's scene
  // object.
  popup.ClaimBtn = &claim;
}

void build_watch_to_unlock(AdManager& ads, SceneObject& canvas) {
  Shell s = shell("WatchToUnlockPopUp", canvas, {820, 500});
  auto& popup = s.root.add<WatchToUnlockPopUp>();
  popup.PopUp = &s.panel;
  // The bike on show, in its own colours, on the showroom's stage.
  SceneObject& stage =
      image("Upgrades_N_Camera", s.panel, {0.5f, 0.6f}, {420, 170}, {}, {0.05f, 0.07f, 0.12f, 1})
          .object();
  // The stage goes to the ad manager, while the bikes standing on it go to the pop-up.
  ads.Upgrades_N_Camera = &stage;
  for (int id : k_video_bikes) {
    // The bike number is also the index into the catalogue, so each id in `k_video_bikes` needs an
    // entry there.
    const BikeSpec& bike = k_bikes[static_cast<size_t>(id)];
    // The bikes all stand on the same spot of the stage, so two shown together would overlap.
    SceneObject& shown =
        image("Upgrade" + std::to_string(id), stage, k_centre, {300, 60}, {0, 20}, bike.body)
            .object();
    // The wheels are centred on the body's lower edge, at 0.15 and 0.85 of its 300 units: 45 and
    // 255 from the left.
    image("Wheel1", shown, {0.15f, 0}, {70, 70}, {}, bike.wheels);
    image("Wheel2", shown, {0.85f, 0}, {70, 70}, {}, bike.wheels);
    // An anchor below 0 lies outside the parent: -0.9 of the 60-unit body puts the name 54 units
    // under it.
    label("Name", shown, {0.5f, -0.9f}, {400, 40}, {}, bike.name, 30);
    // The two lists run in parallel: entry 0 is bike 1, entry 4 is bike 5. Add to both or neither,
    // or a shown bike no longer matches its number.
    popup.AllUpgrades.emplace_back(&shown);
    popup.UnlockUpgradeIndexs.push_back(id);
  }
  // The offer and the congratulations each fill the panel, with title and button in the same
  // places, so they are meant to be seen one at a time.
  SceneObject& offer = *SceneObject::create("WatchTounlockPop", &s.panel.transform());
  offer.add<pf::UiRect>().set_stretch({0, 0}, {1, 1});
  label("Title", offer, {0.5f, 0.92f}, {780, 50}, {}, "WATCH A VIDEO TO UNLOCK", 40).color = k_gold;
  on_click(button("WatchBtn", offer, {0.5f, 0.2f}, k_wide, {}, "WATCH"), popup,
           &WatchToUnlockPopUp::WatchToUnlockBtnClick);
  popup.WatchTounlockPop = &offer;
  SceneObject& done = *SceneObject::create("CongratulationsPop", &s.panel.transform());
  done.add<pf::UiRect>().set_stretch({0, 0}, {1, 1});
  label("Title", done, {0.5f, 0.92f}, {780, 50}, {}, "CONGRATULATIONS! UNLOCKED", 40).color =
      k_gold;
  on_click(button("ContinueBtn", done, {0.5f, 0.2f}, k_wide, {}, "CONTINUE"), popup,
           &WatchToUnlockPopUp::ContinueBtnClick);
  popup.CongratulationsPop = &done;
  // Placed on the panel beside the two states, so switching the offer off does not hide it; the
  // pop-up gets its own pointer to it.
  pf::UiButton& no =
      button("NoThanksBtn", s.panel, {0.5f, 0.05f}, {220, 44}, {}, "NO THANKS", k_grey);
  on_click(no, popup, &WatchToUnlockPopUp::Close);
  popup.NoThanksBtn = &no.object();
}

void build_rate(SceneObject& canvas) {
  Shell s = shell("RatePage", canvas, {760, 440});
  auto& popup = s.root.add<RatePage>();
  popup.PopUp = &s.panel;
  popup.Desc =
      &label("Desc", s.panel, {0.5f, 0.82f}, {720, 80}, {}, "Enjoying the ride? Rate us!", 40);
  for (int n = 1; n <= 5; ++n) {
    // Star 3 is in the middle and the others step by 0.15: x is 0.2, 0.35, 0.5, 0.65 and 0.8, or
    // 114 units apart on the 760-unit panel. The stars are 90 wide, which leaves 24 between them.
    const pf::Vec2 at{0.5f + static_cast<float>(n - 3) * 0.15f, 0.52f};
    pf::UiButton& star =
        button("Star" + std::to_string(n), s.panel, at, {90, 90}, {}, "", k_star_off);
    SceneObject& lit =
        image("FillStar" + std::to_string(n), star.object(), k_centre, {80, 80}, {}, k_gold)
            .object();
    // The gold image covers most of its star's button; if it took clicks, a lit star could not be
    // tapped again.
    lit.get<pf::UiImage>()->raycast_target = false;
    lit.set_active(false);
    // The list counts from 0 but `StarClick` gets 1 to 5, so star n is entry n - 1.
    popup.FillStars.emplace_back(&lit);
    // The click has to carry the star's number, so it is subscribed by hand. `n` is captured by
    // value, since the loop moves on, and the Ref turns a click after the page is gone into
    // nothing.
    pf::Ref<RatePage> ref(&popup);
    star.clicked.subscribe([ref, n] {
      if (RatePage* p = ref.get()) p->StarClick(n);
    });
  }
  pf::UiButton& rate = button("RateBtn", s.panel, {0.5f, 0.17f}, k_wide, {}, "RATE");
  on_click(rate, popup, &RatePage::RateClick);
  // RATE and THANK YOU share one spot and both start hidden, so at first only the stars and the
  // close button can be pressed.
  rate.object().set_active(false);
  popup.RateBtn = &rate.object();
  pf::UiButton& thanks = button("ThankYouBtn", s.panel, {0.5f, 0.17f}, k_wide, {}, "THANK YOU");
  on_click(thanks, popup, &RatePage::ThankYouClick);
  thanks.object().set_active(false);
  popup.ThankYouBtn = &thanks.object();
  on_click(button("CloseBtn", s.panel, {1, 1}, {70, 70}, {-40, -40}, "X", k_grey), popup,
           &RatePage::Close);
}

void build_share(SceneObject& canvas) {
  Shell s = shell("SharePage", canvas, {760, 400});
  auto& popup = s.root.add<SharePage>();
  popup.PopUp = &s.panel;
  popup.Desc =
      &label("Desc", s.panel, {0.5f, 0.72f}, {720, 90}, {}, "Share the game with your friends", 40);
  on_click(button("ShareBtn", s.panel, {0.5f, 0.3f}, k_wide, {}, "SHARE"), popup,
           &SharePage::ShareClick);
  // The pop-up also keeps this button's object, while the share button above is only wired.
  pf::UiButton& close = button("CloseBtn", s.panel, {1, 1}, {70, 70}, {-40, -40}, "X", k_grey);
  on_click(close, popup, &SharePage::Close);
  popup.CloseBtn = &close.object();
}

// The exit prompt sits on the service object, so the back key works in every scene; its panel is
// the last of the pop-ups, over the others.
void build_exit_prompt(AdManager& ads, SceneObject& canvas) {
  // The service object is still switched off while the pop-ups are built, so the fields below are
  // filled before the component starts.
  auto& exit = ads.object().add<ExitPopUp>();
  Shell s = shell("ExitPopUp", canvas, {820, 560});
  // The component is not on this root, so it needs a pointer to it; the other pop-ups sit on their
  // own root.
  exit.ExitInNoNet = &s.root;
  exit.PopUp = &s.panel;
  label("Title", s.panel, {0.5f, 0.91f}, {780, 60}, {}, "DO YOU WANT TO EXIT?", 44).color = k_gold;
  // The house ad: the scene's own picture until the cross-promotion sends one.
  pf::UiImage& ad = image("ExitAdImg", s.panel, {0.5f, 0.52f}, {512, 288}, {}, {1, 1, 1, 1});
  ad.sprite = art::sprite_of(art::house_ad());
  // The picture itself becomes the button, so a tap anywhere on it counts, whichever sprite it
  // shows.
  on_click(ad.object().add<pf::UiButton>(), exit, &ExitPopUp::ExitAdClick);
  exit.ExitAdImg = &ad;
  pf::UiButton& yes = button("YesBtn", s.panel, {0.3f, 0.1f}, {220, 70}, {}, "YES");
  on_click(yes, exit, &ExitPopUp::YesClick);
  exit.YesBtn = &yes.object();
  pf::UiButton& no = button("NoBtn", s.panel, {0.7f, 0.1f}, {220, 70}, {}, "NO", k_grey);
  on_click(no, exit, &ExitPopUp::NoClick);
  exit.NoBtn = &no.object();
}

}  // namespace

void build_service_popups(AdManager& ads) {
  // Over the pages, under the ad screens and the toast.
  SceneObject& canvas = ui::canvas("PopUpCanvas", 140);
  // The ad manager is kept across scenes and points at the showroom stage on this canvas, so the
  // canvas must be kept as well.
  canvas.add<DontDestroyOnLoad>();
  build_coins_added(canvas);
  build_gift_box(canvas);
  build_welcome_gift(ads, canvas);
  build_watch_to_unlock(ads, canvas);
  build_rate(canvas);
  build_share(canvas);
  build_daily_pages(canvas);
  // Must stay last: pop-ups built later are drawn over earlier ones, and the exit prompt can be
  // called up while another is open.
  build_exit_prompt(ads, canvas);
}

}  // namespace content
