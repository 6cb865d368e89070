// Every bike of the catalogue finishes level 1 on its solution script: the bikes differ only
// as little as the scripted rides allow.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "content/bike/bike_catalogue.hpp"
#include "content/levels/level_ride.hpp"
#include "content/run.hpp"
#include "platform/input/input_script.hpp"

namespace {

class EveryBike : public ::testing::TestWithParam<int> {};

TEST_P(EveryBike, FinishesLevelOneOnItsSolution) {
  std::string error;
  const std::optional<pf::InputScript> script =
      content::load_script(content::solution_file(1), &error);
  ASSERT_TRUE(script) << error;
  const content::RideEnd r = content::ride_level(1, *script, 120, 1e9, GetParam());
  EXPECT_TRUE(r.completed && !r.crashed)
      << content::k_bikes[GetParam()].name << ": " << r.describe();
}

INSTANTIATE_TEST_SUITE_P(Bikes, EveryBike,
                         ::testing::Range(0, static_cast<int>(content::k_bikes.size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Bike" + std::to_string(info.param + 1);
                         });

}  // namespace
