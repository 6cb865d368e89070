// The exit prompt on the service object: the back key from scripted input toggles it with its
// entry tweens, No closes it, Yes asks the program to end; its house ad only while ads are on.
#include <gtest/gtest.h>

#include <string>

#include "content/art/icons.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_script.hpp"
#include "platform/os/application.hpp"
#include "platform/os/links.hpp"
#include "platform/ui/ui_controls.hpp"
#include "services/exit_pop_up.hpp"
#include "tests/services/services_world.hpp"

namespace {

using services_test::ServicesWorld;

struct ExitWorld : ServicesWorld {
  ExitPopUp& exit = *ExitPopUp::instance;
  // Strokes the back key through the input script player, as a script or the window would.
  void back_key() {
    std::string error;
    const double at = static_cast<double>(engine.real_now_us()) * 1e-6;
    auto script = pf::InputScript::parse(std::to_string(at) + " click key:Escape\n", &error);
    ASSERT_TRUE(script) << error;
    engine.system<pf::Input>().play(*script);
    run_for(0.05);
  }
  bool open() const { return exit.ExitInNoNet->active_self(); }
  bool quit() { return engine.system<pf::Application>().quit_requested(); }
};

TEST(ExitPopUp, TheBackKeyOpensItWithItsEntryAndClosesItAgainAndNoClosesIt) {
  ExitWorld w;
  EXPECT_FALSE(w.open());
  w.back_key();
  ASSERT_TRUE(w.open());
  EXPECT_TRUE(w.exit.isNativeExtiOpened);
  // The panel slides in from above; the buttons grow in after 0.4 s and 0.5 s.
  EXPECT_GT(w.exit.PopUp->get<pf::UiRect>()->position.y, 10);
  EXPECT_LT(w.exit.YesBtn->transform().local_scale().x, 0.1f);
  w.run_for(1.2);
  EXPECT_NEAR(w.exit.PopUp->get<pf::UiRect>()->position.y, 0, 1e-3);
  EXPECT_NEAR(w.exit.YesBtn->transform().local_scale().x, 1, 1e-3);
  EXPECT_NEAR(w.exit.NoBtn->transform().local_scale().x, 1, 1e-3);

  w.back_key();
  EXPECT_FALSE(w.open());
  EXPECT_FALSE(w.exit.isNativeExtiOpened);

  w.back_key();
  ASSERT_TRUE(w.open());
  w.run_for(1.2);
  ASSERT_TRUE(w.exit.NoBtn->get<pf::UiButton>()->click());
  EXPECT_FALSE(w.open());
  w.back_key();  // closed by No, the next press opens it
  EXPECT_TRUE(w.open());
  EXPECT_FALSE(w.quit());
}

TEST(ExitPopUp, ItComesInWhileTheGameIsPaused) {
  ExitWorld w;
  w.engine.set_time_scale(0);  // the pause page
  w.back_key();
  w.run_for(1.2);
  EXPECT_NEAR(w.exit.PopUp->get<pf::UiRect>()->position.y, 0, 1e-3);
  EXPECT_NEAR(w.exit.YesBtn->transform().local_scale().x, 1, 1e-3);
  EXPECT_NEAR(w.exit.NoBtn->transform().local_scale().x, 1, 1e-3);
  w.engine.set_time_scale(1);
}

TEST(ExitPopUp, YesAsksTheProgramToEnd) {
  ExitWorld w;
  w.back_key();
  w.run_for(1.2);
  ASSERT_TRUE(w.exit.YesBtn->get<pf::UiButton>()->click());
  EXPECT_TRUE(w.quit());
}

TEST(ExitPopUp, TheHouseAdShowsAndLeadsOnOnlyWhileAdsAreOn) {
  ExitWorld w;
  const pf::Sprite* scene_picture = w.exit.ExitAdImg->sprite.get();
  ASSERT_TRUE(scene_picture);
  w.ads->ExitAdImg = content::art::sprite_of(content::art::wheel());  // as if downloaded
  w.ads->ExitAdLinkTo = "https://promo.example/game";
  auto& links = w.engine.system<pf::Links>();
  pf::UiButton& ad = *w.exit.ExitAdImg->object().get<pf::UiButton>();
  w.back_key();
  for (int off : {0, 2}) {
    w.ads->IsAdsOn = off;
    w.exit.SetMenuAdTexture();
    EXPECT_EQ(w.exit.ExitAdImg->sprite.get(), scene_picture) << off;
    ASSERT_TRUE(ad.click());
    EXPECT_TRUE(links.opened().empty()) << off;
  }
  w.ads->IsAdsOn = 1;
  w.exit.SetMenuAdTexture();
  EXPECT_EQ(w.exit.ExitAdImg->sprite.get(), w.ads->ExitAdImg.get());
  ASSERT_TRUE(ad.click());
  ASSERT_EQ(links.opened().size(), 1u);
  EXPECT_EQ(links.opened()[0], "https://promo.example/game");
  EXPECT_TRUE(w.open());                        // the prompt stays
  w.ads->ExitAdLinkTo = "javascript:alert(1)";  // from a document: neither https nor the store
  ASSERT_TRUE(ad.click());
  EXPECT_EQ(links.opened().size(), 1u);
}

}  // namespace
