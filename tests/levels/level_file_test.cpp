// The closed-block statement of the level format: outlines read in full, bad ones are refused with
// the line named.
#include <gtest/gtest.h>

#include <string>

#include "content/levels/level_file.hpp"

namespace {

constexpr const char* k_frame = "start 0 0.5\nfinish 50 0\nground -10,0 60,0\n";

TEST(LevelFileSolid, ReadsEveryPointOfTheOutlineAcrossContinuationLines) {
  std::string error;
  const auto level = content::parse_level(
      std::string(k_frame) + "solid 10,0 12,2 20,2\n+ 22,0  # a mound\n", &error);
  ASSERT_TRUE(level) << error;
  ASSERT_EQ(level->solids.size(), 1u);
  const auto& outline = level->solids[0];
  ASSERT_EQ(outline.size(), 4u);
  EXPECT_FLOAT_EQ(outline[1].x, 12);
  EXPECT_FLOAT_EQ(outline[1].y, 2);
  EXPECT_FLOAT_EQ(outline[3].x, 22);
}

TEST(LevelFileSolid, RefusesShortOrBadOutlinesNamingTheLine) {
  struct Case {
    const char* statement;
    const char* error;
  };
  const Case cases[] = {
      {"solid 10,0 12,2", "line 4: solid needs at least three points"},
      {"solid", "line 4: solid needs at least three points"},
      {"solid 10,0 12;2 20,2", "line 4: bad point '12;2'"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(content::parse_level(std::string(k_frame) + c.statement + "\n", &error))
        << c.statement;
    EXPECT_EQ(error, c.error) << c.statement;
  }
}

}  // namespace
