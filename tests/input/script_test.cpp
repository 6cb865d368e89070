// Scripted input: parsing and playing by real time.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "tests/support/test_world.hpp"

namespace pf {
namespace {

TEST(InputScriptParse, ReadsEventsCommentsAndBlankLinesInTimeOrder) {
  std::string error;
  auto script = InputScript::parse(
      "# ride forward, then brake\n"
      "\n"
      "2 release ForwardInput   # let go\n"
      "0.5 press ForwardInput\n"
      "  1.25 press 640, 100.5\r\n"
      "3 press Drag Button\n",
      &error);
  ASSERT_TRUE(script) << error;
  const auto& e = script->events();
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].time_us, 500'000);
  EXPECT_EQ(e[0].verb, ScriptVerb::Press);
  EXPECT_EQ(e[0].target.name, "ForwardInput");
  EXPECT_EQ(e[0].line, 4);
  EXPECT_EQ(e[1].time_us, 1'250'000);
  EXPECT_EQ(e[1].target.pixel, (Vec2{640, 100.5f}));
  EXPECT_EQ(e[2].verb, ScriptVerb::Release);
  EXPECT_EQ(e[2].time_us, 2'000'000);
  EXPECT_EQ(e[3].target.name, "Drag Button");
}

// What text() writes reads back to the same events, a drag's destination included.
TEST(InputScriptParse, TextReadsBackToTheSameEvents) {
  std::string error;
  auto script = InputScript::parse(
      "0.5 press Strip\n1 move Strip 320,40.5\n1.5 release Strip\n2 click 10,20\n"
      "2.5 click key:Escape\n3 press key:RightCtrl\n",
      &error);
  ASSERT_TRUE(script) << error;
  auto again = InputScript::parse(script->text(), &error);
  ASSERT_TRUE(again) << error << "\n" << script->text();
  ASSERT_EQ(again->events().size(), script->events().size());
  for (size_t i = 0; i < script->events().size(); ++i) {
    const ScriptEvent& a = script->events()[i];
    const ScriptEvent& b = again->events()[i];
    EXPECT_EQ(b.time_us, a.time_us);
    EXPECT_EQ(b.verb, a.verb);
    EXPECT_EQ(b.target.text(), a.target.text());
    EXPECT_EQ(b.to, a.to);
  }
}

TEST(InputScriptParse, BadLinesAreRejectedNamingTheLine) {
  const std::string head = "# header\n\n0.5 press A\n";  // the bad line is line 4
  const char* bad[] = {
      "1.0 press",     // no target
      "1.0",           // no action
      "soon press A",  // time is not a number
      "-1 press A",    // negative time
      "1x press A",    // trailing junk on the time
      "1 tap A",
      "1 press 10,abc",  // half a position
      "1 press ,5",
      "1 move A",               // no destination
      "1 move A B",             // a destination that is no pixel
      "1 move 3,4",             // no target before the destination
      "1 click key:Esc",        // no such key
      "1 move key:Escape 3,4",  // a key is not dragged
  };
  for (const char* line : bad) {
    std::string error;
    EXPECT_FALSE(InputScript::parse(head + line + "\n0.7 release A\n", &error)) << line;
    EXPECT_NE(error.find("line 4"), std::string::npos) << line << " -> " << error;
  }
}

TEST(InputScriptParse, LoadReadsAFileAndNamesItInErrors) {
  test::TempDir dir;
  const auto good = dir.path() / "good.txt";
  const auto bad = dir.path() / "bad.txt";
  std::ofstream(good) << "0 press 1,2\n";
  std::ofstream(bad) << "0 press 1,2\nnonsense\n";
  std::string error;
  auto script = InputScript::load(good, &error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->events().size(), 1u);
  EXPECT_FALSE(InputScript::load(bad, &error));
  EXPECT_NE(error.find("bad.txt"), std::string::npos) << error;
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  EXPECT_FALSE(InputScript::load(dir.path() / "missing.txt", &error));
  EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;
}

class ScriptPlayTest : public test::TestWorld {
 protected:
  Input& in = engine.system<Input>();
  // Steps until pred holds; returns the real time of that frame, or -1.
  template <class P>
  int64_t run_until(P pred, int max_frames = 300) {
    for (int i = 0; i < max_frames; ++i) {
      engine.step_frame();
      if (pred()) return engine.real_now_us();
    }
    return -1;
  }
};

TEST_F(ScriptPlayTest, EventsApplyByRealTimeWhileTheGameIsPaused) {
  engine.set_time_scale(0);
  std::string error;
  auto script = InputScript::parse("0.5 press 100,200\n0.75 release 100,200\n", &error);
  ASSERT_TRUE(script) << error;
  in.play(*script);

  const int64_t began = run_until([&] { return in.touch_count() == 1; });
  EXPECT_GE(began, 500'000);
  EXPECT_LT(began - 500'000, 16'667);  // the first frame that reached it, not a later one
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
  EXPECT_EQ(in.touch(0).position, (Vec2{100, 200}));

  const int64_t ended = run_until([&] { return in.touch(0).phase == TouchPhase::Ended; });
  EXPECT_GE(ended, 750'000);
  EXPECT_LT(ended - 750'000, 16'667);
  EXPECT_EQ(time::now(), 0.0);
}

TEST_F(ScriptPlayTest, KeysArePressedReleasedAndStrokedLikeTheKeyboards) {
  std::string error;
  auto script = InputScript::parse(
      "0.1 click key:Escape\n0.5 press key:Space\n0.8 release key:Space\n", &error);
  ASSERT_TRUE(script) << error;
  in.play(*script);
  const int64_t stroke = run_until([&] { return in.key_pressed(Key::Escape); });
  EXPECT_GE(stroke, 100'000);
  EXPECT_LT(stroke - 100'000, 16'667);
  engine.step_frame();  // a stroke is down for one frame
  EXPECT_TRUE(in.key_released(Key::Escape));
  EXPECT_EQ(in.touch_count(), 0);  // keys put no finger down

  run_until([&] { return in.key_pressed(Key::Space); });
  const int64_t let_go = run_until([&] { return !in.key_held(Key::Space); });
  EXPECT_GE(let_go, 800'000);
  EXPECT_LT(let_go - 800'000, 16'667);
}

TEST_F(ScriptPlayTest, PressesTakeTheSmallestFreeFingerAndUnknownTargetsAreSkipped) {
  in.set_target_resolver([](std::string_view name) -> std::optional<Vec2> {
    if (name == "A") return Vec2{1, 1};
    return std::nullopt;
  });
  std::string error;
  auto script = InputScript::parse(
      "0.1 press A\n0.2 press 10,10\n0.3 release A\n0.4 press 20,20\n"
      "0.5 press Nowhere\n0.6 release Nowhere\n",
      &error);
  ASSERT_TRUE(script) << error;
  in.play(*script);
  test::LogTap log;
  run_for(1.0);
  ASSERT_EQ(in.touch_count(), 2);
  EXPECT_EQ(in.touch(0).position, (Vec2{10, 10}));
  EXPECT_EQ(in.touch(0).finger, 1);
  EXPECT_EQ(in.touch(1).position, (Vec2{20, 20}));
  EXPECT_EQ(in.touch(1).finger, 0);  // freed by the release of A
  EXPECT_TRUE(log.contains("Nowhere"));
  EXPECT_EQ(log.lines().size(), 1u);  // the skipped press warns; its release does not
}

TEST_F(ScriptPlayTest, ADragIsAPressMovesAndARelease) {
  std::string error;
  auto script = InputScript::parse(
      "0.1 press 100,200\n0.2 move 100,200 150,200\n0.3 move 100,200 300,180\n"
      "0.4 release 100,200\n0.5 move 100,200 1,1\n",
      &error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->events()[2].to, (Vec2{300, 180}));
  in.play(*script);
  test::LogTap log;
  std::vector<Vec2> seen;
  for (int i = 0; i < 40; ++i) {
    engine.step_frame();
    if (in.touch_count() == 1 && (seen.empty() || seen.back() != in.touch(0).position))
      seen.push_back(in.touch(0).position);
  }
  EXPECT_EQ(seen, (std::vector<Vec2>{{100, 200}, {150, 200}, {300, 180}}));
  EXPECT_EQ(in.touch_count(), 0);
  EXPECT_TRUE(log.contains("which is not pressed"));  // the move after the release
}

TEST_F(ScriptPlayTest, AFloodOfEventsOnMissingTargetsWarnsOnceForTheLot) {
  // Taps on the controls long before they exist: one warning, not one per line.
  std::string text;
  for (int i = 0; i < 3000; ++i) {
    const std::string t = std::to_string(i * 0.0003);
    text += t + " click Throttle\n" + t + " press Throttle\n" + t + " release Throttle\n";
  }
  std::string error;
  auto script = InputScript::parse(text, &error);
  ASSERT_TRUE(script) << error;
  in.play(*script);
  test::LogTap log;
  run_for(1.0);
  EXPECT_TRUE(in.script_idle());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("line 1"), std::string::npos) << log.lines()[0].text;

  // Many different missing names: a few warnings, then one line for all the rest.
  text.clear();
  for (int i = 0; i < 500; ++i) text += "2 press Missing" + std::to_string(i) + "\n";
  script = InputScript::parse(text, &error);
  ASSERT_TRUE(script) << error;
  in.play(*script);
  run_for(2.0);
  EXPECT_LE(log.lines().size(), 12u);
  EXPECT_TRUE(log.contains("without a message"));
}

}  // namespace
}  // namespace pf
