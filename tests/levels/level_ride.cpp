// The level ride used by the level tests.
#include "tests/levels/level_ride.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <initializer_list>

#include "content/content_dir.hpp"
#include "content/run.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/time.hpp"
#include "platform/physics2d/body2d.hpp"
#include "ride/game_controller.hpp"
#include "ride/rbike.hpp"
#include "tests/support/test_world.hpp"

namespace level_test {
namespace {

// FNV-1a over the bit patterns, so any drift at all changes it.
void mix(uint64_t& h, float v) {
  // Works on the bits and not the value, so even 0 and -0 count as different.
  uint32_t bits = std::bit_cast<uint32_t>(v);
  // Takes the lowest byte first by shifting, so the result does not depend on the machine's byte
  // order.
  for (int i = 0; i < 4; ++i, bits >>= 8) h = (h ^ (bits & 0xff)) * 0x100000001b3ull;
}

// The order of the bodies and of the nine floats taken from each is part of the hash; changing
// either changes every result.
uint64_t bike_state_hash(const RBike& bike) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (const pf::Body2D* b : {bike.body.get(), bike.frontwheel.get(), bike.backwheel.get()}) {
    // A missing body adds nothing to the hash.
    if (!b) continue;
    const pf::Transform& t = b->transform();
    const pf::Vec3 p = t.position();
    const pf::Quat q = t.rotation();
    const pf::Vec2 v = b->velocity();
    for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, v.x, v.y}) mix(h, f);
  }
  return h;
}

}  // namespace

std::string RideResult::describe() const {
  // A crash is named before a finish when both flags are set.
  return std::string(crashed     ? "crashed"
                     : completed ? "finished"
                                 : "ran out of time") +
         " at " + std::to_string(time_s) + " s (frame " + std::to_string(frames) +
         "), x = " + std::to_string(bike_x) + " m" + (cause.empty() ? "" : " (" + cause + ")");
}

std::filesystem::path solution_file(int level) {
  return content::content_dir() / "levels" / (std::to_string(level) + ".solution");
}

RideResult ride(int level, const pf::InputScript& script, double limit_s) {
  // Declared before the engine, so the log tap and the data folder are still there while the
  // engine shuts down.
  pf::test::LogTap log;
  pf::test::TempDir data;
  pf::Engine engine(pf::EngineConfig{data.path(), 1, 60});
  content::RunOptions run;
  run.level = level;
  run.script = script;
  std::string error;
  EXPECT_TRUE(content::start_run(engine, run, &error)) << error;
  if (!error.empty()) return {};
  RideResult r;
  // The limit is checked before each step, so the last frame may end slightly past it.
  while (pf::time::now() < limit_s && !GameController::isLevelCompleted) {
    engine.step_frame();
    // The bike may not exist yet in the first frames.
    if (RBike::obj && RBike::obj->holded != 0) {
      r.crashed = true;
      break;
    }
  }
  r.completed = GameController::isLevelCompleted;
  r.time_s = pf::time::now();
  r.frames = engine.frame();
  // Read while the engine still lives; without a bike, position and hash stay 0.
  if (RBike::obj) {
    r.bike_x = RBike::obj->transform().position().x;
    r.state_hash = bike_state_hash(*RBike::obj);
  }
  // Keeps the first line that begins with "crash"; searching backwards from position 0 can match
  // only at the start.
  for (const auto& line : log.lines())
    if (line.text.rfind("crash", 0) == 0 && r.cause.empty()) r.cause = line.text;
  return r;
}

}  // namespace level_test
