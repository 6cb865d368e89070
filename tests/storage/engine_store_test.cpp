// The engine's store: a frame's writes are on disk once the frame ends.
#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/storage/store.hpp"
#include "tests/support/test_world.hpp"

namespace pf {
namespace {

TEST(EngineStore, WritesOfAFrameSurviveTheEngineAndAnotherRun) {
  test::TempDir dir;
  {
    Engine engine(EngineConfig{dir.path(), 1, 60});
    store::set_int("TotalcashavailableNew", 500);
    store::set_string("NoAds", "true");
    engine.step_frame();
    // A second engine on the same folder sees the committed frame while the first still runs.
    Engine other(EngineConfig{dir.path(), 1, 60});
    EXPECT_EQ(store::get_int("TotalcashavailableNew"), 500);
  }
  Engine again(EngineConfig{dir.path(), 1, 60});
  EXPECT_EQ(store::get_int("TotalcashavailableNew"), 500);
  EXPECT_EQ(store::get_string("NoAds"), "true");
  EXPECT_FALSE(store::has_key("missing"));
  EXPECT_EQ(store::get_int("missing", 7), 7);
}

}  // namespace
}  // namespace pf
