// UI pointer events: the topmost element that takes the pointer gets presses, releases and
// clicks, whether the touch comes from the window, a named click or an input script.
#include <gtest/gtest.h>

#include "tests/ui/ui_test_support.hpp"

namespace pf {
namespace {

using test::PointerLog;
using test::UiTest;

// Refuses the left half of its element.
class RightHalfOnly : public Copyable<RightHalfOnly>, public UiRaycastFilter {
 public:
  // The centre line itself counts as the right half.
  bool accepts(Vec2 px) const override { return px.x >= ui::screen_rect_of(object()).center().x; }
};

// Centre of a 1280x720 screen, where one canvas unit is one pixel, so the offsets below serve as
// both.
const Vec2 k_centre{640, 360};

TEST_F(UiTest, TheTopmostElementThatTakesThePointerIsHit) {
  // Created first but sorted above the later canvas.
  SceneObject& top = make_canvas("Top", 5);
  // Covers pixels 0..100 both ways. Back lies under it there, so the hit at (50, 50) depends on
  // the sort order.
  SceneObject& corner = make_image("Corner", top, {0, 0}, {100, 100}, {50, 50});
  SceneObject& canvas = make_canvas("Canvas");
  SceneObject& back = make_image("Back", canvas, {0.5f, 0.5f}, {1280, 720});
  SceneObject& glass = make_image("Glass", canvas, {0.5f, 0.5f}, {400, 400});
  // Takes only Glass itself out of hit testing; its child Half can still be hit.
  glass.get<UiImage>()->raycast_target = false;
  SceneObject& half = make_image("Half", glass, {0.5f, 0.5f}, {200, 200});
  RightHalfOnly& filter = half.add<RightHalfOnly>();
  // Spans 50..100 to the right of the centre, inside Half's 100, so the point at +75 is in both
  // and the one at +25 is in Half alone.
  SceneObject& later = make_image("Later", canvas, {0.5f, 0.5f}, {50, 50}, {75, 0});

  struct Case {
    const char* what;
    Vec2 px;
    SceneObject* want;
  };
  const Case cases[] = {
      {"the filter accepts", k_centre + Vec2{25, 0}, &half},
      {"the filter refuses and glass is no target", k_centre + Vec2{-25, 0}, &back},
      {"glass alone does not take it", k_centre + Vec2{150, 0}, &back},
      {"a later sibling covers a child of an earlier one", k_centre + Vec2{75, 0}, &later},
      {"a higher sort order wins over later creation", {50, 50}, &corner},
      {"nothing there", {-5, -5}, nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(ui_system.element_at(c.px), c.want) << c.what;

  // The point at -25 was refused a moment ago; with the filter disabled the same point reaches
  // Half.
  filter.set_enabled(false);
  EXPECT_EQ(ui_system.element_at(k_centre + Vec2{-25, 0}), &half) << "a disabled filter";
  corner.set_active(false);
  EXPECT_EQ(ui_system.element_at({50, 50}), &back) << "an inactive element";
  // The hit falls through to Back, not to Glass, which still takes no pointer.
  half.get<UiImage>()->set_enabled(false);
  EXPECT_EQ(ui_system.element_at(k_centre + Vec2{25, 0}), &back) << "a disabled graphic";

  // The order runs from back to front. Glass is in it although it takes no pointer: drawing and
  // hit testing are separate.
  const std::vector<UiGraphic*> order = ui_system.draw_order();
  ASSERT_EQ(order.size(), 3u);  // Back, Glass, Later: Half's graphic and Corner are off
  EXPECT_EQ(&order[0]->object(), &back);
  EXPECT_EQ(&order[2]->object(), &later);
}

class ButtonTest : public UiTest {
 protected:
  void SetUp() override {
    SceneObject& canvas = make_canvas("Canvas");
    SceneObject& play = make_image("Play", canvas, {0.5f, 0.5f}, {200, 100});
    button = &play.add<UiButton>();
    // Counts through the button's own event, apart from the PointerLogs, which record raw presses
    // and releases.
    button->clicked.subscribe([this] { ++clicks; });
    // A label over the left half of the button.
    SceneObject& label = *SceneObject::create("Label", &play.transform());
    // Covers x 540..640 of the button's 540..740. A press there goes to the label's log and not to
    // Play's, yet must still work the button.
    label.add<UiRect>().set_stretch({0, 0}, {0.5f, 1});
    label.add<UiText>().text = "Play";
    // Added by hand because the label is not built with make_image, which adds a log itself.
    label.add<PointerLog>();
    play_log = play.get<PointerLog>();
    label_log = label.get<PointerLog>();
  }
  UiButton* button = nullptr;
  PointerLog* play_log = nullptr;
  PointerLog* label_log = nullptr;
  int clicks = 0;
};

TEST_F(ButtonTest, AClickIsAPressAndAReleaseOverTheSameButton) {
  // The button covers 540..740 by 310..410: body is (690, 360), clear of the label, and label is
  // (590, 360), on it.
  const Vec2 body = k_centre + Vec2{50, 0};
  const Vec2 label = k_centre + Vec2{-50, 0};
  const Vec2 away{10, 10};
  struct Case {
    const char* what;
    Vec2 down, up;
    bool interactable;
    int clicks;
    int play_downs, play_ups, label_downs, label_ups;
  };
  const Case cases[] = {
      {"press and release on the button", body, body, true, 1, 1, 1, 0, 0},
      {"released elsewhere: the press still gets its release", body, away, true, 0, 1, 1, 0, 0},
      {"pressed on the label, released on the button", label, body, true, 1, 0, 0, 1, 1},
      {"pressed elsewhere, released on the button", away, body, true, 0, 0, 0, 0, 0},
      {"not interactable", body, body, false, 0, 1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    clicks = 0;
    play_log->downs = play_log->ups = label_log->downs = label_log->ups = 0;
    button->interactable = c.interactable;
    in.touch_down(0, c.down);
    frames(1);
    EXPECT_EQ(play_log->downs, c.play_downs) << c.what;
    // The button counts as pressed whether it or its label took the press, and even when it is not
    // interactable: the last case expects pressed() but no click.
    EXPECT_EQ(button->pressed(), c.play_downs + c.label_downs > 0) << c.what;
    EXPECT_EQ(clicks, 0) << c.what << ": nothing clicks on the press";
    // The finger moves before it lifts in the same frame, so the release is judged at c.up.
    in.touch_move(0, c.up);
    in.touch_up(0);
    frames(1);
    EXPECT_EQ(clicks, c.clicks) << c.what;
    EXPECT_EQ(play_log->ups, c.play_ups) << c.what;
    EXPECT_EQ(label_log->downs, c.label_downs) << c.what;
    EXPECT_EQ(label_log->ups, c.label_ups) << c.what;
    EXPECT_FALSE(button->pressed()) << c.what;
  }

  // The mouse drives the same path when no finger is down.
  button->interactable = true;
  // The clicks are not reset here: the last case leaves them at 0, so the 1 below is the mouse's
  // own. A clicking case added at the end of the table would break this.
  in.mouse_down(body);
  in.mouse_up(body);
  frames(2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ClickByNameRunsThroughTheInputOverTwoFrames) {
  test::LogTap log;
  // The press comes in the first frame and the release, with its click, in the second.
  EXPECT_TRUE(ui::click("Play"));
  frames(1);
  EXPECT_EQ(play_log->downs, 1);
  EXPECT_EQ(clicks, 0);
  frames(1);
  EXPECT_EQ(clicks, 1);
  // Two idle frames show that the click does not repeat.
  frames(2);
  EXPECT_EQ(clicks, 1);

  // The centre of the button is its body, and whatever is on top there takes the click.
  SceneObject& cover = make_image("Cover", *SceneObject::find("Canvas"), {0.5f, 0.5f}, {10, 10});
  // Still returns true, as Play is found, but the press goes to the pixel at its centre, where
  // Cover now lies on top. The clicks stay at 1.
  EXPECT_TRUE(ui::click("Play"));
  frames(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(cover.get<PointerLog>()->downs, 1);

  EXPECT_FALSE(ui::click("Missing"));
  button->object().set_active(false);
  EXPECT_FALSE(ui::click("Play"));
  EXPECT_TRUE(log.contains("Missing"));
  // One line for each failed click, Missing and the inactive Play; the successful ones log
  // nothing.
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(ButtonTest, ScriptClicksPressAndReleaseANewFingerAFrameApart) {
  std::string error;
  auto script =
      InputScript::parse("0.1 click Play\n0.5 click 690,360\n0.9 click Nowhere\n", &error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->events().size(), 3u);
  EXPECT_EQ(script->events()[0].verb, ScriptVerb::Click);
  EXPECT_EQ(script->events()[0].target.name, "Play");
  EXPECT_EQ(script->events()[1].target.pixel, (Vec2{690, 360}));

  // The script holds only the name Play; this resolver turns it into a pixel when the click runs.
  ui::install_element_target_resolver();
  in.play(*script);
  test::LogTap log;
  int began_frame = -1;
  int ended_frame = -1;
  // Steps frame by frame to catch both touch phases, and gives up after 60 frames.
  for (int f = 0; f < 60 && ended_frame < 0; ++f) {
    frames(1);
    if (in.touch_count() == 1 && in.touch(0).phase == TouchPhase::Began) began_frame = f;
    if (in.touch_count() == 1 && in.touch(0).phase == TouchPhase::Ended) ended_frame = f;
  }
  // If no touch shows up, both stay at -1 and the difference of 0 fails the check.
  EXPECT_EQ(ended_frame - began_frame, 1);
  EXPECT_EQ(in.touch(0).position, k_centre);
  EXPECT_EQ(clicks, 1);
  // Long enough for the events at 0.5 s and 0.9 s. Pixel (690, 360) is the button's body and adds
  // the second click; Nowhere adds none and is only logged.
  run_for(1.0);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(in.touch_count(), 0);
  EXPECT_TRUE(log.contains("Nowhere"));
}

TEST_F(ButtonTest, UiNamesResolveBeforeTheFallback) {
  // The fallback knows Play too, at (7, 7), so getting the button's centre below proves that the
  // UI is asked first.
  TargetResolver resolve = ui::target_resolver([](std::string_view name) -> std::optional<Vec2> {
    if (name == "World" || name == "Play") return Vec2{7, 7};
    return std::nullopt;
  });
  EXPECT_EQ(resolve("Play"), k_centre);
  EXPECT_EQ(resolve("World"), (Vec2{7, 7}));
  EXPECT_EQ(resolve("Nothing"), std::nullopt);
}

}  // namespace
}  // namespace pf
