// The level selection of the menu scene: the 20 level buttons with their locks, and the choice
// of level that the level scenes read.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/ui_controls.hpp"
#include "platform/ui/ui_graphics.hpp"

class Missionselectionpage : public pf::Copyable<Missionselectionpage> {
 public:
  // ---- Set in the scene.
  pf::Ref<pf::Animator> Setanim;                             // triggers "Setin" and "Setout"
  std::vector<pf::Ref<pf::UiButton>> Alllevels;              // button i starts level i + 1
  std::vector<pf::Ref<pf::SceneObject>> Alllevels_LockList;  // lock icon of each button
  pf::Ref<pf::UiScrollBar> _scrollrectref;                   // scroll bar of the button list
  pf::Ref<pf::UiText> Totalcoinstxt;
  pf::Ref<pf::SceneObject> Loadinset;  // the menu's loading screen, carrying a LoadingPage
  pf::Ref<pf::Transform> Parenetobj;   // parent of the level sets, for Numberlevelbuttons
  bool Checknow = false;               // arms Numberlevelbuttons
  pf::Ref<pf::Sprite> Unlockedlvlimg;  // kept for the scene; not read
  pf::Ref<pf::Sprite> Lockedlvlimg;
  pf::Color Colorvalue;

  // ---- Run-wide state (survives scene loads).
  inline static pf::Ref<Missionselectionpage> Obj;  // the level selection of the loaded scene
  // The level being played, 1 to 20; a level scene started before any choice plays level 3.
  inline static int Levelselectedbyuser = 3;
  inline static std::string Leveltoload = "IngameMain";

  Missionselectionpage();

  // Starts hidden: the page only comes up through Missionselectionup.
  void on_create() override;

  void Missionselectionup();
  void MissionselectionDown();
  void Closepopup();
  void Disablenow();
  void ShowUpgradepage();
  void ShowMenunow();
  void Showmodenow();
  void Emptyfunc() {}

  // Hides the lock icon of every unlocked level; locks are never shown again from here.
  void CheckAllLevels();
  // Writes the coin total into the coin label.
  void GetTotalcoins();
  // A level button: starts level `Number` (1-based) when it is unlocked, and always clicks.
  void Challengeclicked(int Number);
  // Editor aid, called by no code: renames the buttons under Parenetobj "LEVEL1", "LEVEL2", ...
  // with their numbers on their labels, and gives each a fresh ClickLevelNumber. Needs Checknow.
  void Numberlevelbuttons();

  // "THEME3" for odd levels, "theme new_001" for even ones.
  static std::string GetThemeNumber(int Levelnumber);
  // The scroll bar value that shows the newest of `unlocked` levels (0..1).
  static float Scrollvaluefor(int unlocked);
};

// One per level button: starts its level through the level selection when clicked.
class ClickLevelNumber : public pf::Copyable<ClickLevelNumber> {
 public:
  int LevelNumber = 0;  // 1-based
  pf::Ref<Missionselectionpage> Missionselectionpageref;
  pf::Ref<pf::UiButton> Currentbutton;
  // Copies carry the settings; the listener belongs to the original.
  pf::Fresh<int> myAction;  // id of the click listener added to Currentbutton; 0 for none

  void on_start() override;
  void on_destroy() override;

 private:
  pf::Fresh<pf::Ref<pf::UiButton>> listened_;  // the button myAction was added to
};

class LevelsManager : public pf::Copyable<LevelsManager> {
 public:
  // Always the empty string; the theme comes from Missionselectionpage::GetThemeNumber.
  static std::string GetThemeFrmLvl(int /*lvl*/) { return {}; }
};

// Marks a level layout in a theme scene.
class LevelObject : public pf::Copyable<LevelObject> {};
