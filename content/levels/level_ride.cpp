// The headless level ride and the hash of how it ended.
#include "content/levels/level_ride.hpp"

#include <algorithm>
#include <bit>
#include <initializer_list>

#include "content/content_dir.hpp"
#include "content/run.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/net/reachability.hpp"
#include "platform/physics2d/body2d.hpp"
#include "ride/game_controller.hpp"
#include "ride/rbike.hpp"

namespace content {
namespace {

// FNV-1a over the bit patterns, so any drift at all changes it.
void mix(uint64_t& h, float v) {
  // Hashing bits rather than values tells 0.0 from -0.0; shifting takes the low byte first on any
  // machine.
  uint32_t bits = std::bit_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i, bits >>= 8) h = (h ^ (bits & 0xff)) * 0x100000001b3ull;
}

// The order of bodies and of floats is part of the hash: swapping either gives the same ride
// another value. A missing body adds nothing.
uint64_t bike_state_hash(const RBike& bike) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (const pf::Body2D* b : {bike.body.get(), bike.frontwheel.get(), bike.backwheel.get()}) {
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

// Crashed is tested first because both flags can be set when one frame brings a crash and the
// finish.
std::string RideEnd::describe() const {
  return std::string(crashed     ? "crashed"
                     : completed ? "finished"
                                 : "did not finish") +
         " at " + std::to_string(time_s) + " s (frame " + std::to_string(frames) +
         "), x = " + std::to_string(bike_x) + " m" + (cause.empty() ? "" : " (" + cause + ")");
}

std::filesystem::path solution_file(int level) {
  return content_dir() / "levels" / (std::to_string(level) + ".solution");
}

RideEnd ride_level(int level, const pf::InputScript& script, double limit_s, double stall_s,
                   int bike) {
  RideEnd r;
  // Events are kept quiet (but for the crash line); warnings and errors go on as before.
  pf::log::Sink previous;
  // The sink holds previous by reference since it is assigned only once set_sink returns.
  previous = pf::log::set_sink([&r, &previous](pf::log::Level l, std::string_view text) {
    if (l == pf::log::Level::Event) {
      // Only the first line starting with "crash" is kept as the cause.
      if (r.cause.empty() && text.rfind("crash", 0) == 0) r.cause = std::string(text);
    } else if (l >= pf::log::Level::Warning && previous) {
      previous(l, text);
    }
  });
  {
    // The engine dies at the end of this block, so whatever it logs while closing still goes
    // through the quiet sink.
    pf::Engine engine;
    // A check ride is headless and repeatable: it fetches nothing from the network.
    engine.system<pf::Reachability>().set_fixed(false);
    RunOptions run;
    run.level = level;
    run.bike = bike;
    run.script = script;
    std::string error;
    if (!start_run(engine, run, &error)) {
      r.cause = error;
    } else {
      // Starting far below any track makes the first frame with a bike count as progress, which
      // starts the stall clock.
      r.best_x = -1e9f;
      // Nothing moves the bike before the script's first event.
      const double first_s =
          script.events().empty() ? 0 : static_cast<double>(script.events().front().time_us) * 1e-6;
      while (pf::time::now() < limit_s && !GameController::isLevelCompleted) {
        engine.step_frame();
        const RBike* bike = RBike::obj.get();
        // Without a bike only the time limit or the finish can end the loop.
        if (!bike) continue;
        if (bike->holded != 0) {
          r.crashed = true;
          break;
        }
        const float x = bike->transform().position().x;
        // Slow gains add up: with best_x at 10.0, 10.4 changes nothing but 10.6 does.
        if (x > r.best_x + 0.5f) {
          r.best_x = x;
          // The stall runs from the later of this time and the script's first event: with an event
          // at 3 s and stall_s 5, a bike standing still is given up just after 8 s.
          r.best_at_s = pf::time::now();
        } else if (pf::time::now() - std::max(r.best_at_s, first_s) > stall_s) {
          break;
        }
      }
      r.completed = GameController::isLevelCompleted;
      r.time_s = pf::time::now();
      r.frames = engine.frame();
      if (const RBike* bike = RBike::obj.get()) {
        r.bike_x = bike->transform().position().x;
        // Takes in a last gain of 0.5 m or less, leaving best_at_s alone.
        r.best_x = std::max(r.best_x, r.bike_x);
        r.state_hash = bike_state_hash(*bike);
      }
    }
  }
  // The quiet sink refers to locals of this function, so it must be replaced before returning.
  pf::log::set_sink(previous);
  return r;
}

}  // namespace content
