// Fuzzes the input-script reader and player: whatever it accepts is in time order, within the
// script's time range, with finite pixels and targets that read back as themselves.
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_script.hpp"
#include "tests/fuzz/fuzz_harness.hpp"

namespace {

constexpr int64_t k_longest_us = 10'000'000'000'000;  // 1e7 s, the reader's limit

bool run(std::string_view text) {
  std::string error;
  const auto script = pf::InputScript::parse(text, &error);
  if (!script) {
    fuzz::check(!error.empty(), "a refused script says why");
    return false;
  }
  int64_t last = 0;
  for (const pf::ScriptEvent& e : script->events()) {
    fuzz::check(e.time_us >= last && e.time_us <= k_longest_us, "events in time order and range");
    fuzz::check(e.line >= 1, "each event names its line");
    last = e.time_us;
    const auto again = pf::InputScript::parse_target(e.target.text(), nullptr);
    fuzz::check(again.has_value(), "a target written back reads again");
    if (e.target.key) {
      fuzz::check(again->key == e.target.key, "a key reads back as itself");
    } else if (e.target.pixel) {
      fuzz::check(std::isfinite(e.target.pixel->x) && std::isfinite(e.target.pixel->y),
                  "pixels are finite");
      fuzz::check(again->pixel.has_value(), "a pixel reads back as a pixel");
    } else {
      fuzz::check(!e.target.name.empty() && again->name == e.target.name,
                  "a name reads back as itself");
    }
  }
  // Played to its end into a real input: every event applies, nothing is left behind.
  pf::Engine engine(pf::EngineConfig{{}, 1, 60});
  pf::Input& input = engine.system<pf::Input>();
  input.set_target_resolver([](std::string_view name) -> std::optional<pf::Vec2> {
    if (name.size() % 2 == 0) return pf::Vec2{10, 10};  // some names exist, some do not
    return std::nullopt;
  });
  pf::ScriptedInput player;
  player.play(*script);
  player.apply_due(std::numeric_limits<int64_t>::max(), input);
  fuzz::check(player.idle(), "every due event applied");
  engine.step_frame();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  pf::log::set_sink([](pf::log::Level, std::string_view) {});  // the player's warnings
  return fuzz::main(argc, argv,
                    {"input_script",
                     run,
                     {"0.5 press 100,200\n0.75 release 100,200\n", "1 click A\n# note\n\n"},
                     {"press", "release", "click", " press ", " click ", "ForwardInput",
                      "key:Escape", "key:", "1,2", "1e7", "10000000.000001"}});
}
