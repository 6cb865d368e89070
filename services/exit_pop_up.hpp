// The exit prompt on the back key: Yes ends the game, No (or the back key again) closes it; its
// house-ad picture, once downloaded, leads to the promoted game while ads are on.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/ui_graphics.hpp"

class ExitPopUp : public pf::Copyable<ExitPopUp> {
 public:
  inline static pf::Ref<ExitPopUp> instance;

  pf::Ref<pf::SceneObject> ExitInNoNet;  // the exit panel with both buttons and the ad image
  pf::Ref<pf::SceneObject> PopUp;        // the panel body that slides in
  pf::Ref<pf::SceneObject> YesBtn;
  pf::Ref<pf::SceneObject> NoBtn;
  bool isNativeExtiOpened = false;  // the exit panel is open
  pf::Ref<pf::UiImage> ExitAdImg;

  void on_create() override;
  // Polls the back key (Escape) every frame, also while the game is paused.
  void on_frame() override;

  void YesClick();
  void NoClick();
  // Opens AdManager::ExitAdLinkTo while ads are on (only https and store links open).
  void ExitAdClick();
  // Shows AdManager::ExitAdImg while ads are on; otherwise the scene's picture stays.
  void SetMenuAdTexture();

 private:
  void open_panel();
  void close_panel();
};
