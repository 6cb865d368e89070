// The main menu's rate and share buttons, and the follow strip that shows one platform at a time.
#include "content/menu/social_buttons.hpp"

#include <string>

#include "content/ui/ui_kit.hpp"
#include "platform/core/scene_object.hpp"
#include "services/ad_manager.hpp"
#include "services/rate_btn_handler.hpp"
#include "services/social_btns_controller.hpp"

namespace content {

using pf::SceneObject;
using namespace content::ui;

namespace {

// Adds two standing buttons and a follow strip to the main menu. The rate button gets its
// behaviour from a component on its own object, while the share button asks the ad manager when it
// is clicked. The strip's buttons all report to one controller, which is handed their objects,
// coin labels and rewards while the strip is still switched off.
constexpr pf::Vec2 k_small{170, 60};
// Each follow button pays this many coins, 2 s after its page opens.
constexpr int k_follow_reward = 100;

void build_follow_strip(SceneObject& main) {
  SceneObject& strip = *SceneObject::create("SocialBtns", &main.transform());
  strip.add<pf::UiRect>().set_fixed({0.8f, 0.1f}, {300, 70});
  strip.set_active(false);  // wired first: switching it on shows the first button
  auto& social = strip.add<SocialBtnsController>();
  // Each row pairs a button's look with the addresses of the controller fields it fills, so one
  // loop can wire all the platforms alike. A new platform needs its own set of fields and a click
  // method in the controller.
  struct Platform {
    const char* name;
    const char* text;
    pf::Color colour;
    pf::Ref<SceneObject>* btn;
    pf::Ref<pf::UiText>* coins;
    int* reward;
    void (SocialBtnsController::*click)();
  };
  const Platform platforms[] = {
      {"FacebookBtn",
       "LIKE",
       {0.23f, 0.35f, 0.6f, 1},
       &social.FacebookBtn,
       &social.FBCoinsTxt,
       &social.FBRewardCoins,
       &SocialBtnsController::FacebookBtnClick},
      {"YoutubeBtn",
       "SUBSCRIBE",
       {0.8f, 0.1f, 0.1f, 1},
       &social.YoutubeBtn,
       &social.YoutubeCoinsTxt,
       &social.YoutubeRewardCoins,
       &SocialBtnsController::YoutubeBtnClick},
      {"TwitterBtn",
       "FOLLOW",
       {0.1f, 0.6f, 0.9f, 1},
       &social.TwitterBtn,
       &social.TwitterCoinsTxt,
       &social.TwitterRewardCoins,
       &SocialBtnsController::TwitterBtnClick},
      {"InstagramBtn",
       "FOLLOW",
       {0.75f, 0.25f, 0.55f, 1},
       &social.InstagramBtn,
       &social.InstagramCoinsTxt,
       &social.InstagramRewardCoins,
       &SocialBtnsController::InstagramBtnClick},
  };
  for (const Platform& p : platforms) {
    pf::UiButton& b = button(p.name, strip, {0.35f, 0.5f}, {190, 60}, {}, p.text, p.colour);
    on_click(b, social, p.click);
    *p.btn = &b.object();
    *p.coins =
        &label(std::string(p.name) + "Coins", b.object(), {1.4f, 0.5f}, {110, 50}, {}, "", 30);
    *p.reward = k_follow_reward;
    // The buttons share one place in the strip and would cover each other, so each starts switched
    // off and the controller picks the one to show. The coin label is the button's child and hides
    // with it.
    b.object().set_active(false);
  }
  strip.set_active(true);
}

}  // namespace

void build_social_buttons(SceneObject& main) {
  pf::UiButton& rate = button("RateButton", main, {0.1f, 0.1f}, k_small, {}, "RATE");
  rate.object().add<RateBtnHandler>();
  pf::UiButton& share = button("ShareButton", main, {0.25f, 0.1f}, k_small, {}, "SHARE");
  // The manager is looked up at each click, so the menu can be built without one, and a click
  // while there is none does nothing.
  share.clicked.subscribe([] {
    if (AdManager::instance) AdManager::instance->ShowSharePopUp();
  });
  build_follow_strip(main);
}

}  // namespace content
