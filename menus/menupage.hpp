// The main menu page of the menu scene, with the music, the button click and the fade that every
// menu page shares when it goes down.
#pragma once

#include <string_view>

#include "platform/audio/audio.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/ui_graphics.hpp"

class Menupage : public pf::Copyable<Menupage> {
 public:
  // ---- Set in the scene.
  pf::Ref<pf::Animator> Setanim;                  // triggers "Setin" and "Setout"
  pf::Ref<pf::SceneObject> Fadeobj;               // full-screen fade, on whenever a page goes down
  pf::Ref<pf::AudioSource> AudiosourceMenu;       // the main menu music
  pf::Ref<pf::AudioSource> Selectionaudiosource;  // music of the bike page and level selection
  pf::Ref<pf::AudioSource> Butttonsound;          // the click of every menu button
  pf::Ref<pf::UiImage> Bgimage;                   // background shared by the pages
  pf::Ref<pf::Sprite> Upgradebg;                  // the background the bike page shows
  pf::Ref<pf::SceneObject> Loadingset;            // the menu's loading screen, hidden at start

  // ---- Run-wide state (survives scene loads).
  inline static pf::Ref<Menupage> Obj;  // the main menu page of the loaded menu scene
  // A level was started from the level selection; nothing clears it during a run.
  inline static bool IsFromChallengespage = false;
  // Read by the bike page's back button; no mode of this game sets them.
  inline static bool IsFromDayNightmodepage = false;
  inline static bool IsMultiplayer = false;

  Menupage();

  void on_create() override;
  void on_start() override;

  // Up and down operations of the page.
  void Menupageup();
  void MenupageDown();
  void Closepopup();
  void Disablenow();

  // Button handlers: the level selection and the bike page come up 0.5 s later, the settings
  // page opens over this page at the next frame.
  void ShowChallengespage();
  void ShowUpgradenow();
  void ShowSettingsnow();
  void Showachievements() {}
  void Showleaderboard() {}

  // The click sound; nothing outside the menu scene.
  static void Playbuttonsound();
  // Switches the fade object on; nothing outside the menu scene.
  static void Showfadeobj();
  // The background animation hook the bike page calls; the pages have no such animation.
  static void BganimStatus(bool /*on*/, pf::Color /*colour*/) {}

  // Unmutes the selection music and mutes the menu music (or the other way round); both keep
  // playing. Nothing outside the menu scene.
  static void switch_music(bool selection_music);
  // Schedules the up operation named `up` of `page` after delay_s seconds of game time. A page
  // missing from the scene is reported instead of dereferenced.
  static void schedule_up(pf::Component* page, std::string_view up, float delay_s);
};
