// The music and sound-effect toggle buttons of the level pages, and the settings panel that
// holds them. The mute flags last for the run (never stored).
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/ui_graphics.hpp"

// Shared by both buttons: the face follows the flag; Mute::apply switches the service.
template <class Derived>
class MuteButton : public pf::Copyable<Derived> {
 public:
  pf::Ref<pf::UiImage> thisImage;  // the button's own image, taken when enabled
  pf::Ref<pf::Sprite> muteTex, unMuteTex;

  void on_enable() override {
    thisImage = this->object().template get<pf::UiImage>();
    static_cast<Derived*>(this)->update();
  }
  void OnClick() {
    Derived::IsMute = !Derived::IsMute;
    static_cast<Derived*>(this)->update();
  }
};

class MuteMusic : public MuteButton<MuteMusic> {
 public:
  inline static bool IsMute = false;  // music muted by the player
  void updateMusicStatus();
  void update() { updateMusicStatus(); }
};

class MuteSounds : public MuteButton<MuteSounds> {
 public:
  inline static bool IsMute = false;  // sound effects muted by the player
  void updateSoundsStatus();
  void update() { updateSoundsStatus(); }
};

// A panel that only switches itself on and off.
class Settings_Zorvak : public pf::Copyable<Settings_Zorvak> {
 public:
  std::vector<pf::Ref<pf::SceneObject>> objectsType1, objectsType2, objectsType3;  // not read
  float val = 1000;                                                                // not read

  void Open() { object().set_active(true); }
  void Close() { object().set_active(false); }
  void OpenMenu() { object().set_active(false); }
};
