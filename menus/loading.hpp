// Scene loaders and the screens before the menu: the loading screen of the menu and level
// scenes, the overlay kept across loads, the maker splash and the title screen.
#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"
#include "platform/ui/ui_graphics.hpp"

// The loading screen of a menu or level scene. Pages set Levelname (and ShowUpgrade), switch the
// screen on and call Gotolevel(), which loads that scene once per enabling and shows progress.
class LoadingPage : public pf::Copyable<LoadingPage> {
 public:
  // The scene to load next; empty means nothing is to be loaded.
  inline static std::string Levelname;
  // Read when the menu starts: true opens the bike page, false the level selection.
  inline static bool ShowUpgrade = true;

  pf::Ref<pf::UiImage> _ProgressBarSlider;  // fill 0..1
  pf::Ref<pf::UiText> _Loadingnumbertext;
  // Copies carry the wiring only; the running load and the subscription stay with the original.
  pf::Fresh<pf::Ref<pf::SceneLoad>> _async;  // the running load; none before Gotolevel
  pf::Fresh<bool> Onlyonce = false;          // set by the first Gotolevel after each enabling

  void on_enable() override;
  void on_disable() override;
  void on_frame() override;

  // Loads Levelname in place of the current scene, once per enabling; empty loads nothing.
  void Gotolevel();
  // The platform reports a loaded scene: the screen closes.
  void OnSceneLoaded(const pf::SceneInfo& scene);
  void Open();
  // Switches the screen off and stops listening for loaded scenes.
  void Close();

 private:
  pf::Routine load_level(std::string name);
  void unsubscribe();

  pf::Fresh<int> loaded_sub_;  // 0 when not subscribed
};

// The loading overlay kept across scene loads, used by LoadTheLevel and the bike spawner.
class loading : public pf::Copyable<loading> {
 public:
  inline static pf::Ref<loading> Instance;  // the overlay, set at creation
  // The load started by LoadTheLevel; none when idle.
  inline static pf::Ref<pf::SceneLoad> asyncObject;
  inline static std::string levelname;  // written by the trial mode; nothing reads it
  inline static int Int_val = 0;
  // Where the bike image starts: canvas units for a UI image, else world units.
  inline static pf::Vec3 ImgOrgPos{};

  // The overlay shown while loading; when not wired, this component's own object.
  pf::Ref<pf::SceneObject> img;
  pf::Ref<pf::UiText> progressTxt;
  pf::Ref<pf::SceneObject> bikeImg;  // drives across the overlay while loading

  void on_create() override;
  void on_destroy() override;
  void on_frame() override;

  // Starts loading the scene `str` in place of the current one.
  static void LoadTheLevel(const std::string& str);
  // Shows or hides the overlay; showing also reads "90%".
  void HandleActive(bool On);

 private:
  void show_overlay();
  pf::Vec3 bike_position() const;
  void set_bike_position(pf::Vec3 p);
  void on_scene_loaded(const pf::SceneInfo& scene);

  pf::Fresh<int> loaded_sub_;
};

// The maker splash: fades its badge out and its logo in, spins, and cycles "Loading." dots.
class KovraLoading : public pf::Copyable<KovraLoading> {
 public:
  pf::Ref<pf::SceneObject> kovralogo;
  pf::Ref<pf::SceneObject> plystore;
  pf::Ref<pf::UiText> loadingTxt;

  KovraLoading() { expose("loadingprogress", &KovraLoading::loadingprogress); }

  void on_create() override;
  void on_frame() override;
  // Adds a dot; past three dots the text starts over at "Loading.".
  void loadingprogress();
};

// The title screen: plays its music, fades in the "Title" object and loads "Menu" after 4 s.
class Premenu : public pf::Copyable<Premenu> {
 public:
  inline static bool runWithOutStop = true;

  Premenu() { expose("Menu", &Premenu::Menu); }

  void on_start() override;
  void Menu();
};

// Marks a scene for reloading; it has no behaviour of its own.
class ReloadThisScene : public pf::Copyable<ReloadThisScene> {};
