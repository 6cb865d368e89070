// Solution scripts carry the physics they were made for; a script made for other physics is
// refused when it is to be ridden, since it would no longer ride the same.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "content/levels/level_ride.hpp"
#include "content/run.hpp"
#include "tests/support/test_world.hpp"

namespace {

TEST(ScriptStamp, EverySolutionCarriesThisBuildsPhysics) {
  EXPECT_EQ(content::physics_stamp(), "# physics: step 0.02 iterations 8/3 3d 10");
  for (int level = 1; level <= 20; ++level) {
    std::ifstream in(content::solution_file(level));
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(text.find(content::physics_stamp() + "\n"), std::string::npos) << level;
  }
}

TEST(ScriptStamp, AScriptForOtherPhysicsIsRefusedAndAnUnstampedOnePlays) {
  pf::test::TempDir dir;
  struct Case {
    const char* stamp;
    bool plays;
  } cases[] = {
      {"# physics: step 0.02 iterations 8/3 3d 10\n", true},
      {"# physics: step 0.02 iterations 8/3 3d 6\n", false},
      {"# physics: step 0.01 iterations 8/3 3d 10\r\n", false},
      {"", true},
  };
  for (const Case& c : cases) {
    const auto file = dir.path() / "1.solution";
    std::ofstream(file) << "# Level 1\n" << c.stamp << "5.050 press ForwardInput\n";
    std::string error;
    EXPECT_EQ(content::load_script(file, &error).has_value(), c.plays) << c.stamp;
    if (!c.plays) {
      EXPECT_NE(error.find("was made for other physics"), std::string::npos) << error;
    }
  }
}

}  // namespace
