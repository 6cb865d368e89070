// The in-level pages that are not results: the pause page (freezes the game and its sounds,
// resumes, replays or goes home) and the continue-after-crash page with its count-down.
#pragma once

#include "menus/loading.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/ui_graphics.hpp"

class Pause_Zorvak : public pf::Copyable<Pause_Zorvak> {
 public:
  pf::Ref<pf::SceneObject> Loadingset;  // the level's loading screen, carrying a LoadingPage
  float val = 100;                      // not read
  int opened = 0;                       // times Open ran

  Pause_Zorvak();

  // Any enabling freezes the game (time scale 0).
  void on_enable() override;

  // Shows the page and silences the music and the engine.
  void Open();
  // Hides the page, time scale 1, and starts the engine sound again (not the music).
  void Close();
  // Counts as a failed level, then reloads the active scene at once.
  void Replay();
  // Counts as a failed level; the menu loads and opens on the bike page.
  void goHome();
};

class ResumePage : public pf::Copyable<ResumePage> {
 public:
  static constexpr float k_full = 100;        // fillamount when the page opens
  static constexpr float k_per_tick = 0.25f;  // fillamount spent by one tick
  static constexpr float k_tick_s = 0.01f;    // game seconds between ticks

  pf::Ref<pf::UiText> CountDownTxt;  // the count-down number
  pf::Ref<pf::UiImage> Fill;         // shows fillamount as a fill of 0..1
  float countDownValue = 5;          // the number shown
  float fillamount = k_full;         // the time left
  int opened = 0;                    // times Open ran

  ResumePage();

  // Shows the page and starts the count-down: 400 ticks of 0.01 s of game time.
  void Open();
  // One tick; the last one closes the page and fails the level.
  void StartCountDown();
  // Hides the page; the level controller may offer it again.
  void Close();
  // Continues the level: the crashed bike goes and a fresh one is spawned (at the last save
  // point passed, if any).
  void ResumeNow();
  // The continue offer; it needs no video.
  void WatchVideoToContinue();

 private:
  void show_count();
};
