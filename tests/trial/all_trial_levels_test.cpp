// Every trial level reaches its finish on its solution script, without a crash.
#include <gtest/gtest.h>

#include <string>

#include "content/content_dir.hpp"
#include "content/run.hpp"
#include "content/trial/trial_scene.hpp"
#include "platform/core/time.hpp"
#include "tests/support/test_world.hpp"
#include "trial/finishblast.hpp"
#include "trial/motorcycle_controller.hpp"

namespace {

// Each pass builds a new engine, loads n.solution as the input script and starts scene LEVELn with
// it. The finish and crash flags and the score are statics, not engine members, so the run depends
// on both flags being false once start_run returns; a flag still set would end the loop before the
// first frame.
TEST(TrialLevels, EachFinishesOnItsSolution) {
  for (int n = 1; n <= content::k_trial_level_count; ++n) {
    SCOPED_TRACE("LEVEL" + std::to_string(n));
    pf::Engine engine;
    std::string error;
    auto script = pf::InputScript::load(
        content::content_dir() / "trial" / (std::to_string(n) + ".solution"), &error);
    ASSERT_TRUE(script) << error;
    content::RunOptions run;
    run.scene = "LEVEL" + std::to_string(n);
    run.script = std::move(*script);
    ASSERT_TRUE(content::start_run(engine, run, &error)) << error;
    // The 60 s bound makes a bike that stalls short of the finish fail the check below instead of
    // looping forever.
    while (pf::time::now() < 60 && !Finishblast::isfinished && !Motorcycle_Controller::crashed)
      engine.step_frame();
    EXPECT_TRUE(Finishblast::isfinished);
    EXPECT_FALSE(Motorcycle_Controller::crashed);
    if (n == 6) {
      EXPECT_EQ(Motorcycle_Controller::score, 100);  // its back flip
    }
  }
}

TEST(TrialLevels, ABadTrackFileIsReportedWithItsLine) {
  std::string error;
  // Errors tied to a statement count lines from 1 and quote the offending word, so the third line
  // is named here. The missing finish below has no line to point at.
  EXPECT_FALSE(content::parse_trial_level("start 0 0\nfinish 10 0\nground 0,0 5,nan\n", &error));
  EXPECT_EQ(error, "line 3: bad point '5,nan'");
  EXPECT_FALSE(content::parse_trial_level("start 0 0\nground 0,0 5,0\n", &error));
  EXPECT_EQ(error, "no finish");
  // The ground's x falls from 5 to 1, and a ground line has to run forward.
  EXPECT_FALSE(content::parse_trial_level("start 0 0\nfinish 1 0\nground 5,0 1,0\n", &error));
  EXPECT_NE(error.find("goes back"), std::string::npos);
  EXPECT_FALSE(content::parse_trial_level("ramp 1 2\n", &error));
  EXPECT_EQ(error, "line 1: unknown statement 'ramp'");
  const auto ok = content::parse_trial_level(
      "# a track\n\nstart 1 2\nfinish 90 0\nground 0,0 100,0\nblock 5 1 2 1 10\nscore 300\n"
      "countdown 42.5\nmusic Music1\ntyre 3 0\n",
      &error);
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(ok->score, 300);
  EXPECT_FLOAT_EQ(ok->countdown, 42.5f);
  EXPECT_EQ(ok->music, "Music1");
  EXPECT_EQ(ok->blocks.size(), 1u);
  ASSERT_EQ(ok->tyres.size(), 1u);
  EXPECT_EQ(ok->tyres[0], (pf::Vec2{3, 0}));
}

}  // namespace
