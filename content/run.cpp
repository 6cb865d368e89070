// The run starter and the run's closing lines.
#include "content/run.hpp"

#include <cstdio>
#include <fstream>

#include "content/bike/bike_tuning.hpp"
#include "content/content.hpp"
#include "content/start/service_object.hpp"
#include "content/theme/theme_scene.hpp"
#include "content/trial/level_editor_scene.hpp"
#include "content/trial/trial_scene.hpp"
#include "legacy/run_state.hpp"
#include "menus/missionselectionpage.hpp"
#include "menus/run_state.hpp"
#include "menus/upgradepage.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/frame_clock.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/storage/store.hpp"
#include "ride/game_controller.hpp"
#include "ride/run_state.hpp"
#include "services/run_state.hpp"
#include "track/run_state.hpp"
#include "trial/run_state.hpp"

namespace content {
namespace {

int chosen_level = 0;  // the level the run was started in; 0 for none
bool show_fps = false;

// Chooses level `number` for play, as the level selection does, and returns the scene that
// holds it; empty (with error set) when the level has no layout.
std::string choose_level(int number, std::string* error) {
  std::string why;
  if (!level_has_layout(number, &why)) {
    if (error) *error = "level " + std::to_string(number) + " has no layout yet (" + why + ")";
    return {};
  }
  // The progress defaults, as the menu writes them, so a run started here on a fresh store
  // unlocks the next level on a win like any other.
  Upgradepage::Initializedata();
  Missionselectionpage::Levelselectedbyuser = number;
  chosen_level = number;
  // A level played at once still has its services, as if the start-up scene had run; its menu
  // load counts as done.
  ServiceOptions services = service_options();
  services.menu_load = false;
  build_service_object(services);
  return Missionselectionpage::GetThemeNumber(number);
}

constexpr std::string_view k_stamp_prefix = "# physics:";

}  // namespace

std::string physics_stamp() {
  char text[96];
  std::snprintf(text, sizeof text, "%.*s step %g iterations %d/%d 3d %d",
                static_cast<int>(k_stamp_prefix.size()), k_stamp_prefix.data(),
                static_cast<double>(pf::FrameClock::k_step_us) * 1e-6,
                tuning::k_velocity_iterations, tuning::k_position_iterations,
                tuning::k_solver_iterations_3d);
  return text;
}

std::optional<pf::InputScript> load_script(const std::filesystem::path& file, std::string* error) {
  std::optional<pf::InputScript> script = pf::InputScript::load(file, error);
  if (!script) return script;
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(k_stamp_prefix, 0) != 0) continue;
    if (line != physics_stamp()) {
      if (error)
        *error = file.string() + " was made for other physics (\"" + line +
                 "\"; this build runs \"" + physics_stamp() + "\"): re-make it with bikegame-solve";
      return std::nullopt;
    }
  }
  return script;
}

void reset_run_state() {
  ride::reset_run_state();
  menus::reset_run_state();
  services::reset_run_state();
  trial::reset_run_state();
  legacy::reset_run_state();
  track::reset_run_state();
  chosen_level = 0;
  show_fps = false;
}

bool start_run(pf::Engine& engine, const RunOptions& options, std::string* error) {
  reset_run_state();
  service_options() = {
      .menu_load = true, .no_ads = options.no_ads, .app_networks = options.app_networks};
  show_fps = options.fps;
  register_all();
  if (options.bike >= 0 && options.bike < Upgradepage::OfferedBikes) {
    Upgradepage::Bikeindexvalue = options.bike;
  } else {
    pf::log::warn("no bike " + std::to_string(options.bike) + ": riding bike 0");
  }
  std::string scene = options.scene;
  if (options.level > 0) {
    scene = choose_level(options.level, error);
    if (scene.empty()) return false;
  }
  if (scene.empty()) scene = default_scene();
  if (pf::scene::index_of(scene) < 0) {
    if (error) *error = "no scene named '" + scene + "'";
    return false;
  }
  auto& input = engine.system<pf::Input>();
  if (options.script) input.play(*options.script);
  if (!options.hold.empty()) input.hold(options.hold);
  pf::scene::load(scene);
  return true;
}

bool fps_shown() {
  return show_fps;
}

int run_level() {
  return chosen_level;
}

bool level_ended() {
  return GameController::isLevelCompleted || GameController::isLevelFail;
}

void report_end() {
  if (editor_test_ride_active()) {
    std::printf("%s\n", editor_report().c_str());
    std::fflush(stdout);
    return;
  }
  if (trial_level_active()) {
    std::printf("%s\n", trial_report().c_str());
    std::fflush(stdout);
    return;
  }
  if (chosen_level > 0) {
    const char* result = GameController::isLevelCompleted ? "complete"
                         : GameController::isLevelFail    ? "failed"
                                                          : "unfinished";
    std::printf("level %d: %s\ncoins: %d\n", chosen_level, result, Upgradepage::CheckCash());
    std::fflush(stdout);
    return;
  }
  // A run through the menus ends with the coin total it earned and spent.
  if (pf::store::has_int(Upgradepage::Totalcash)) {
    std::printf("coins: %d\n", Upgradepage::CheckCash());
    std::fflush(stdout);
  }
  if (auto body = pf::SceneObject::find("RigBody")) {
    const pf::Vec3 p = body->transform().position();
    char buf[96];
    std::snprintf(buf, sizeof buf, "demo: rig at (%.3f, %.3f)", p.x, p.y);
    pf::log::event(buf);
  }
}

}  // namespace content
