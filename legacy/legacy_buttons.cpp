// The small scene scripts: each does one thing when its event comes.
#include "legacy/legacy_buttons.hpp"

#include <charconv>
#include <cstdlib>

#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/ui/gui.hpp"
#include "platform/ui/screen_elements.hpp"

namespace {

// Scene scripts that react to pointer, trigger, frame and start events, several of them by
// matching an object's name as text, so renaming an object in the scene changes what its script
// does. Reloads share one helper, which loads the active scene again by its own index. The level
// picker leaves number parsing to a function that reports failure as an empty optional.
void reload_scene() {
  pf::scene::load(pf::scene::active().index);
}

}  // namespace

// from_chars takes a leading '-' but no '+', so the plus is stripped first. It stops at the first
// character that doesn't fit: "12a" leaves ptr short of end and gives nullopt, as do "+" alone and
// a number too large for int.
std::optional<int> parse_whole_number(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

void ButtonClick::MoveForword() {
  pf::log::info("on button Press...");
}

void ButtonClick::on_trigger_3d(pf::ContactPhase phase, pf::Collider3D& /*other*/) {
  if (phase == pf::ContactPhase::Begin && object().name() == "helmet")
    pf::scene::load(k_bike_testing_scene);
}

void ButtonClick::on_pointer_down() {
  if (object().name() == "resetbtn") reload_scene();
}

void ButtonClick::on_pointer_up() {
  // A name that holds "Level_" has at least six characters, so substr(6) cannot throw; "Level_12"
  // logs "12:=Level".
  const std::string& name = object().name();
  // The cut is by position, not where "Level_" stands: "MyLevel_12" gives "l_12".
  if (name.find("Level_") != std::string::npos) pf::log::info(name.substr(6) + ":=Level");
}

void SettingsBtns::on_frame() {
  const pf::Input& in = pf::input::system();
  if (!in.button_pressed(0)) return;
  for (const char* name : {"SetOptionBtn", "SettingsBtn", "AchivmentBtn", "LeaderboardBtn"}) {
    pf::Ref<pf::SceneObject> o = pf::SceneObject::find(name);
    const pf::ScreenTexture* t = o ? o->get<pf::ScreenTexture>() : nullptr;
    if (t && t->screen_rect().contains(in.pointer()) && std::string_view(name) == "SettingsBtn")
      pf::log::info("this  is settings button");
  }
}

void selectingWorld::on_gui(pf::Gui& gui) {
  gui.button({10, 70, 50, 30}, btnTexture);
}

void Gotolevel::on_frame() {
  const pf::Input& in = pf::input::system();
  if (!in.button_pressed(0) || !Cam) return;
  hit = pf::raycast_3d(Cam->screen_ray(in.pointer()), k_reach);
  if (!hit) return;
  const std::string& name = hit.collider->object().name();
  // "Level" may stand anywhere, but the cut is fixed at five characters: "Level12" gives 12, while
  // "MyLevel3" leaves "el3" and ends in the warning.
  if (name.find("Level") == std::string::npos || name.size() < 5) return;
  if (const std::optional<int> n = parse_whole_number(std::string_view(name).substr(5))) {
    pf::log::info("i value " + std::to_string(*n));
  } else {
    pf::log::warn("level picker: \"" + name + "\" holds no level number");
  }
}

double dummyClass::FindDifference(int a, int b) {
  // Widening before the subtraction keeps operands of opposite sign from overflowing int.
  return std::abs(static_cast<double>(a) - static_cast<double>(b));
}

void dummyClass::on_start() {
  pf::log::info(std::to_string(static_cast<long long>(FindDifference(68, 13))));
}

void PressReloadTest::on_pointer_down() {
  pf::log::info("----= " + object().name());
  reload_scene();
}
