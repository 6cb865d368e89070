// The older mode's small scene scripts: buttons that act by their object's name, a settings
// button probe, a world-selection button, a level picker by ray cast, a difference check and a
// reload test.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/physics3d/physics3d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/texture.hpp"

// The scene a "helmet" trigger opens.
inline constexpr const char* k_bike_testing_scene = "BikeTestingScene";

// The whole number that `text` holds (an optional sign, then digits, nothing else), or nullopt;
// never throws.
std::optional<int> parse_whole_number(std::string_view text);

// Acts by its object's name: "helmet" opens the bike testing scene when a 3D trigger is entered,
// "resetbtn" reloads the scene when pressed, a name holding "Level_" reports its level on
// release.
class ButtonClick : public pf::Copyable<ButtonClick> {
 public:
  void MoveForword();

  void on_trigger_3d(pf::ContactPhase phase, pf::Collider3D& other) override;
  void on_pointer_down() override;
  void on_pointer_up() override;
};

// Tests the settings row's buttons against each press; only the settings button reports.
class SettingsBtns : public pf::Copyable<SettingsBtns> {
 public:
  void on_frame() override;
};

class selectingWorld : public pf::Copyable<selectingWorld> {
 public:
  pf::Ref<pf::Texture> btnTexture;
  void on_gui(pf::Gui& gui) override;
};

// A press casts a ray (at most 100 units) from `Cam` through the pointer; a hit on an object
// whose name holds "Level" reports the number after its first five characters.
class Gotolevel : public pf::Copyable<Gotolevel> {
 public:
  static constexpr float k_reach = 100;  // world units

  pf::Ref<pf::Camera> Cam;
  pf::Hit3D hit;

  void on_frame() override;
};

class dummyClass : public pf::Copyable<dummyClass> {
 public:
  static double FindDifference(int a, int b);
  void on_start() override;
};

// A press on its object reports the object and reloads the scene.
class PressReloadTest : public pf::Copyable<PressReloadTest> {
 public:
  void on_pointer_down() override;
};
