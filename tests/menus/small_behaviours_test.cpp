// The small menu behaviours: the frame-rate label, the e-mail check, photo strips and their
// viewer, the sign-in page's entry, a graphic that lets touches through, the moving event and
// the string trim.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "menus/capture.hpp"
#include "menus/email_validator.hpp"
#include "menus/fps_display.hpp"
#include "menus/login_page.hpp"
#include "menus/run_state.hpp"
#include "menus/small_components.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/time.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/screen_capture.hpp"
#include "platform/tween/tween.hpp"
#include "tests/ui/ui_test_support.hpp"

namespace {

using pf::SceneObject;

TEST(FpsLabel, ConvergesOnTheFrameTimeAndItsRate) {
  pf::test::TempDir dir;
  pf::Engine engine(pf::EngineConfig{dir.path(), 1, 50});  // 20 ms frames
  SceneObject& o = *SceneObject::create("Fps");
  o.add<pf::UiRect>();
  auto& text = o.add<pf::UiText>();
  auto& fps = o.add<FPSDisplay>();
  fps.Fpstxtt = &text;
  engine.step_frame();
  EXPECT_EQ(text.text, "2.0 ms (500 fps)");  // a tenth of the way from 0
  for (int i = 0; i < 200; ++i) engine.step_frame();
  EXPECT_NEAR(fps.msec, 20, 1e-3);
  EXPECT_EQ(text.text, "20.0 ms (50 fps)");
  // A paused game still shows how fast frames come.
  pf::time::set_scale(0);
  for (int i = 0; i < 10; ++i) engine.step_frame();
  EXPECT_EQ(text.text, "20.0 ms (50 fps)");
}

TEST(EmailCheck, AcceptsAndRejectsAsTheAddressRulesSay) {
  struct Case {
    std::string email;
    bool valid;
  };
  const Case cases[] = {
      {"john.doe-smith@mail-server.example.co.uk", true},
      {"-a@b.museum", true},
      {"x@y.tv", true},
      {"a.b@c.d.e.org", true},
      {"first@sub.domain.io", true},
      {"", false},
      {".john@example.com", false},
      {"john@example.c", false},
      {"john@example.xyz", false},
      {"john@example.COM", false},  // the listed endings are lower case
      {"john@.example.com", true},  // the domain may start with a dot, as the rule has it
      {"john@.com", false},
      {"john@com", false},
      {"@example.com", false},
      {"jo hn@example.com", false},
      {"john@exa_mple.com", false},
      {"john@@example.com", false},
      {"john@example.com.", false},
  };
  for (const Case& c : cases) EXPECT_EQ(emailValidator::IsValidEmail(c.email), c.valid) << c.email;
  // Typed text cannot make the check slow: a long address is refused without being read, and
  // the longest accepted one is read once.
  const std::string hostile = std::string(100000, 'a') + "@" + std::string(100000, '.') + "!";
  EXPECT_FALSE(emailValidator::IsValidEmail(hostile));
  const std::string longest = std::string(emailValidator::k_max_length - 12, 'a') + "@example.com";
  EXPECT_TRUE(emailValidator::IsValidEmail(longest));
  EXPECT_FALSE(emailValidator::IsValidEmail(longest + "m"));
}

class SmallBehaviours : public pf::test::UiTest {
 protected:
  SmallBehaviours() {
    menus::reset_run_state();
    pf::ui::install();
    in.set_screen_size(280, 160);
  }
  ~SmallBehaviours() override { menus::reset_run_state(); }
};

TEST_F(SmallBehaviours, TwoPhotoStripsAreTakenUntilTheyAreCleared) {
  // A green screen with its right half red (the canvas is 1260 units wide at this size).
  SceneObject& cam = *SceneObject::create("Main Camera");
  cam.set_tag("MainCamera");
  auto& camera = cam.add<pf::Camera>();
  camera.orthographic = true;
  camera.orthographic_size = 1;
  cam.transform().set_position({0, 0, -10});
  SceneObject& canvas = make_canvas("Canvas");
  SceneObject& back = make_image("Back", canvas, {0.5f, 0.5f}, {10000, 10000});
  back.get<pf::UiImage>()->color = {0, 1, 0, 1};
  back.get<pf::UiImage>()->raycast_target = false;
  SceneObject& red = make_image("Red", canvas, {1, 0.5f}, {1260, 10000});
  red.get<pf::UiImage>()->color = {1, 0, 0, 1};
  auto& shots = canvas.add<capture>();
  frames(1);
  ASSERT_EQ(capture::Mee.get(), &shots);
  for (int i = 0; i < 3; ++i) shots.TakePhoto();  // the third is past the two
  frames(1);
  EXPECT_EQ(capture::Count, 2);
  ASSERT_FALSE(capture::Photosarray[0].empty());
  ASSERT_FALSE(capture::Photosarray[1].empty());
  EXPECT_TRUE(capture::Photosarray[2].empty());
  // The strip starts at a quarter of the width and is 1/1.75 of it wide: 70 to 230 of 280.
  std::string error;
  auto strip = pf::decode_png("strip", capture::Photosarray[0], &error);
  ASSERT_TRUE(strip) << error;
  EXPECT_EQ(strip->width(), 160);
  EXPECT_EQ(strip->height(), 160);
  auto at = [&](int x) { return strip->pixels()[static_cast<std::size_t>(80 * 160 + x) * 4]; };
  EXPECT_LT(at(10), 50);    // screen x 80: green
  EXPECT_GT(at(150), 200);  // screen x 220: red
  EXPECT_TRUE(std::filesystem::exists(data.path() / "capture0.png"));
  EXPECT_TRUE(std::filesystem::exists(data.path() / "capture1.png"));

  // The viewer shows the first photo, then clears them, so two more can be taken.
  auto& viewer = canvas.add<showphotos>();
  viewer.Image[0] = red.get<pf::UiImage>();
  viewer.ShowImage();
  ASSERT_TRUE(viewer.Spr1);
  EXPECT_EQ(red.get<pf::UiImage>()->override_sprite.get(), viewer.Spr1.get());
  EXPECT_EQ(viewer.Spr1->rect().w, 140);
  EXPECT_EQ(viewer.Spr1->rect().h, 80);
  EXPECT_EQ(capture::Count, 0);
  EXPECT_TRUE(capture::Photosarray[0].empty());
  viewer.Spr1 = {};
  viewer.ShowImage();  // no photo now: nothing changes
  EXPECT_FALSE(viewer.Spr1);
  // After the clearing photos can be taken again. Without a capture component the viewer still
  // shows one, and nothing is cleared.
  shots.TakePhoto();
  frames(1);
  EXPECT_EQ(capture::Count, 1);
  SceneObject::destroy(shots);
  frames(1);
  ASSERT_FALSE(capture::Mee);
  viewer.ShowImage();
  EXPECT_TRUE(viewer.Spr1);
  EXPECT_EQ(capture::Count, 1);
}

TEST_F(SmallBehaviours, TheSignInPageDropsGrowsAndFadesItsPartsIn) {
  SceneObject& page = *SceneObject::create("LoginPage");
  page.set_active(false);
  auto& login = page.add<logInPage_ZK>();
  SceneObject& title = *SceneObject::create("Title", &page.transform());
  title.transform().set_position({0, 5, 0});
  login.objectsType1 = {&title};
  for (int i = 0; i < 4; ++i) {
    SceneObject& b = *SceneObject::create("Button" + std::to_string(i), &page.transform());
    login.objectsType2.emplace_back(&b);
  }
  SceneObject& text = *SceneObject::create("Text", &page.transform());
  text.add<pf::MeshRenderer>().set_shared_materials({pf::make_material("text", {})});
  login.objectsType3 = {&text};
  login.Open();
  EXPECT_FLOAT_EQ(title.transform().position().y, 1005);
  // Each button stays at nothing until its delay (0.5, 0.7, 0.9, 1.1 s), then grows.
  auto scale = [&](int i) {
    return login.objectsType2[static_cast<std::size_t>(i)]->transform().local_scale().x;
  };
  for (const auto& [at_s, grown] : {std::pair{0.45, 0}, {0.65, 1}, {0.85, 2}, {1.05, 3}}) {
    engine.run_for(at_s - static_cast<double>(engine.now_us()) * 1e-6 + 0.05);
    for (int i = 0; i < 4; ++i) {
      if (i < grown) {
        EXPECT_GT(scale(i), 0) << i << " at " << at_s;
      } else if (i > grown) {
        EXPECT_EQ(scale(i), 0) << i << " at " << at_s;
      }
    }
  }
  engine.run_for(2);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(scale(i), 1);
  EXPECT_NEAR(title.transform().position().y, 5, 1e-3);
  EXPECT_FLOAT_EQ(text.get<pf::Renderer>()->drawn_material(0)->color.a, 1);
  login.Close();
  EXPECT_FALSE(page.active_self());
}

TEST_F(SmallBehaviours, AGraphicThatIgnoresTouchesLetsThemThroughAndTheSmallOnesDoTheirBit) {
  SceneObject& canvas = make_canvas("Canvas");
  SceneObject& back = make_image("Back", canvas, {0.5f, 0.5f}, {10000, 10000});
  SceneObject& glass = make_image("Glass", canvas, {0.5f, 0.5f}, {10000, 10000});
  glass.add<GraphicIgnoreRaycast>();
  tap({140, 80}, {140, 80});
  EXPECT_EQ(back.get<pf::test::PointerLog>()->downs, 1);
  EXPECT_EQ(glass.get<pf::test::PointerLog>()->downs, 0);

  WuxelCustomEvent::tellIamMoving(back);  // no one listens: nothing happens
  SceneObject* moved = nullptr;
  WuxelCustomEvent::onSomeBodyMoving.subscribe([&](SceneObject& o) { moved = &o; });
  WuxelCustomEvent::tellIamMoving(glass);
  EXPECT_EQ(moved, &glass);

  pf::test::LogTap log;
  auto& trim = back.add<trimspace>();
  frames(1);
  EXPECT_EQ(trim.Str1, "Iamlegend");
  EXPECT_TRUE(log.contains("Iamlegend"));
}

}  // namespace
