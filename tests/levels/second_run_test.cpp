// A run started after another in the same process plays exactly as a first run: whatever the
// earlier run left in the statics (a finish, a crash, a fail, the pages it opened) is put back by
// the run starter before the new run's scene exists.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/content_dir.hpp"
#include "content/levels/level_ride.hpp"
#include "content/run.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "ride/game_controller.hpp"
#include "tests/support/test_world.hpp"

namespace {

std::optional<pf::InputScript> script(const std::filesystem::path& file) {
  std::string error;
  std::optional<pf::InputScript> s = content::load_script(file, &error);
  EXPECT_TRUE(s) << error;
  return s;
}

TEST(SecondRun, RidesAsTheFirstAfterACompletedAndACrashedRun) {
  const std::optional<pf::InputScript> solution = script(content::solution_file(2));
  const std::optional<pf::InputScript> crash =
      script(content::content_dir() / "crash_level1.input");
  ASSERT_TRUE(solution && crash);
  const content::RideEnd first = content::ride_level(2, *solution);
  ASSERT_TRUE(first.completed) << first.describe();
  const content::RideEnd again = content::ride_level(2, *solution);
  EXPECT_EQ(again.frames, first.frames) << again.describe();
  EXPECT_EQ(again.state_hash, first.state_hash) << again.describe();

  {  // level 1 crashed on purpose, through the fail page
    pf::test::LogTap log;
    pf::test::TempDir data;
    pf::Engine engine(pf::EngineConfig{pf::test::with_refused_settings(data.path()), 1, 60});
    content::RunOptions run;
    run.level = 1;
    run.script = crash;
    ASSERT_TRUE(content::start_run(engine, run, nullptr));
    engine.run_for(20);
    ASSERT_TRUE(GameController::isLevelFail);
  }
  const content::RideEnd after_crash = content::ride_level(2, *solution);
  EXPECT_EQ(after_crash.frames, first.frames) << after_crash.describe();
  EXPECT_EQ(after_crash.state_hash, first.state_hash) << after_crash.describe();
}

// The whole menu flow (start, menu, level selection, level 1, Next into level 2) played twice in
// one process logs the same events at the same times.
TEST(SecondRun, MenuFlowPlaysAsTheFirst) {
  const std::optional<pf::InputScript> flow = script(content::content_dir() / "menu_flow.input");
  ASSERT_TRUE(flow);
  auto play = [&] {
    pf::test::LogTap log;
    pf::test::TempDir data;
    pf::Engine engine(pf::EngineConfig{pf::test::with_refused_settings(data.path()), 1, 60});
    content::RunOptions run;
    run.script = flow;
    EXPECT_TRUE(content::start_run(engine, run, nullptr));
    std::vector<std::string> events;
    pf::log::set_sink([&](pf::log::Level level, std::string_view text) {
      if (level == pf::log::Level::Event)
        events.push_back(std::to_string(engine.frame()) + " " + std::string(text));
    });
    engine.run_for(40);
    return events;
  };
  const std::vector<std::string> first = play();
  ASSERT_GT(first.size(), 10u);
  EXPECT_EQ(play(), first);
}

}  // namespace
