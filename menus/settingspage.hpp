// The settings page of the menu scene: opens over the page that asked for it and holds the sound
// switch, which mutes everything through the listener's master volume.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/render/animator.hpp"

class Settingspage : public pf::Copyable<Settingspage> {
 public:
  // ---- Set in the scene.
  pf::Ref<pf::Animator> Setanim;       // triggers "Setin" and "Setout"
  pf::Ref<pf::SceneObject> Soundon;    // face shown while sound is off
  pf::Ref<pf::SceneObject> Soundoff;   // face shown while sound is on
  pf::Ref<pf::SceneObject> Cameraobj;  // a scene camera, off while the page is up

  // ---- Run-wide state (survives scene loads; not stored).
  inline static pf::Ref<Settingspage> Obj;  // the settings page of the loaded menu scene
  inline static bool IsMute = false;

  Settingspage();

  // Starts hidden: the page only comes up through Settingsup.
  void on_create() override;

  void Settingsup();
  void SettingsDown();
  void ShowMenunow();  // the same as SettingsDown: the page below is still up
  void Closepopup();
  void Disablenow();

  // Shows the face of the current switch state, and clicks.
  void CheckSoundStatus();
  // Master volume 1 or 0.
  void Soundonfunc();
  void Soundofffunc();
};
