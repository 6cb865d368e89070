// The pages of a level scene that end a ride: level complete (next level, replay, home, a video
// for the next bike), level fail (replay, home, a video to skip the level) and the skip panel.
#pragma once

#include <vector>

#include "menus/loading.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/ui_controls.hpp"
#include "platform/ui/ui_graphics.hpp"

// Shown after the player reached the finish first. Enabling it unlocks the next level when the
// newest one was completed.
class LevelComplte_Zorvak : public pf::Copyable<LevelComplte_Zorvak> {
 public:
  static constexpr const char* k_event = "level-complete page opened";

  pf::Ref<LoadingPage> Loadingset;  // the level scene's loading screen
  pf::Ref<pf::UiButton> WatchToUnlockBtn;
  pf::Ref<pf::UiText> StarsText;  // the stars picked up in the level
  float val = 200;                // not read
  int opened = 0;                 // times Open ran

  LevelComplte_Zorvak();

  void on_enable() override;

  // Shows the page, offers the bike video when a bike is left to unlock and tells the ad policy.
  void Open();
  // Hides the page and puts the time scale back to 1.
  void Close();
  void RetryLevelEditor() { Close(); }
  // Reloads the active scene.
  void Replay();
  // Loads the newest unlocked level (not necessarily the one after this).
  void NextLevel();
  void GoHome();
  void WatchToUnlockNow();
  // The menu, opening on the bike page.
  void LoadMenu();
  // The rewarded video's answer: a watched video makes the lowest bike not owned owned (among
  // the bikes offered), with a toast; `page`, when it is still there, then leads to the menu.
  static void BikeReward(bool watched, LevelComplte_Zorvak* page);
  void InviteFriends() {}
  void Anim2() {}
  void Watchvideoreward() {}

  // The index of the first bike not owned, or 0 when all are owned or bike 0 is not.
  static int FirstBikeNotOwned();
};

// Shown when the level is failed. A watched video skips the level by unlocking the next one.
class LevelFail_Zorvak : public pf::Copyable<LevelFail_Zorvak> {
 public:
  static constexpr const char* k_event = "level-fail page opened";

  pf::Ref<LoadingPage> Loadingset;      // the level scene's loading screen
  pf::Ref<LevelComplte_Zorvak> _LCref;  // the level-complete page of the same scene
  bool IsSkipbuttonpressed = false;     // a request to skip; run at the next frame
  float val = 100;                      // not read
  int opened = 0;                       // times Open ran

  LevelFail_Zorvak();

  void on_enable() override;
  void on_frame() override;

  // Shows the page and tells the ad policy.
  void Open();
  // Hides the page and puts the time scale back to 1.
  void Close();
  // Reloads the active scene.
  void Replay();
  void GoHome();
  void WatchToSkipLevel();
  // The menu, opening on the level selection.
  void LoadMenu();
  // The rewarded video's answer: a watched video on the newest level unlocks the next one, with
  // a toast; `page`, when it is still there, then leads to the level selection.
  static void SkipReward(bool watched, LevelFail_Zorvak* page);
  void Skiplevelbuttonfunc() {}
};

// A skip-level panel over the trial mode's failed screen, with entry animations.
class SkipLevel_ZK : public pf::Copyable<SkipLevel_ZK> {
 public:
  std::vector<pf::Ref<pf::SceneObject>> objectsType1;  // slide in along x when enabled
  std::vector<pf::Ref<pf::SceneObject>> objectsType2;  // grow in, one after another
  float val = 100;  // the slide distance along x (canvas units on UI elements, else world units)
  pf::Ref<LevelComplte_Zorvak> levelCompRef;   // its NextLevel performs the skip
  pf::Ref<pf::SceneObject> _levelFailRef;      // the failed screen, shown again on close
  pf::Ref<LevelFail_Zorvak> levelFail_ZKRef;   // not used
  pf::Ref<pf::SceneObject> gameControllerRef;  // the level controller's object; not used
  pf::Ref<pf::UiText> coinsHave;               // not used
  int coinsToSpend = 10000;                    // not used

  void on_enable() override;

  void Open();
  // Hides the panel, brings back the failed screen and puts the time scale back to 1.
  void Close();
  void SkipSuccess();
  void GoHome();
  void SkipLevel() {}
};
