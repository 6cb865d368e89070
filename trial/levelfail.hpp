// Levelfail: the trial mode's failed screen. It comes up when its component is switched on (after
// a crash): its texts and 3D buttons show, the background dims in after 0.5 s, and from 1 s on a
// press picks a button through the screen's camera. Home and Replay go through the current game's
// level-fail page, so both modes leave a failed level the same way.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/physics3d/physics3d.hpp"

namespace pf {
class Camera;
}
class LevelFail_Zorvak;

class Levelfail : public pf::Copyable<Levelfail> {
 public:
  pf::Ref<pf::SceneObject> Bg;                // the dimmed background, on 0.5 s after the start
  pf::Ref<pf::Camera> targetCamera;           // presses are cast through it
  pf::Ref<LevelFail_Zorvak> levelFail_ZKRef;  // carries out home and replay
  pf::Ref<pf::SceneObject> pauseBtn;          // hidden while the screen is up
  pf::Ref<pf::SceneObject> Titleobj, Home, Replay, Moregames;  // not read

  void adddelay() {}
  void Enablebg();
  void MakeretryReadyTrue();
  // What a press picking the collider of that name does.
  void picked(pf::SceneObject& button);

  bool answering() const { return *retryReady; }

  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void on_frame() override;

 private:
  void show(bool on);

  pf::Fresh<bool> retryReady = false;
  pf::Fresh<pf::Hit3D> hit;
};
