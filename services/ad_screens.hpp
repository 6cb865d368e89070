// What the simulated ad networks have on the screen, drawn by the service layer (a real network
// draws its own): the full-screen panel of an interstitial or a rewarded video (marked as an
// advertisement, with a close button) and the banner strip at the bottom.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/ui_graphics.hpp"

class AdScreens : public pf::Copyable<AdScreens> {
 public:
  pf::Ref<pf::SceneObject> full_screen_panel;
  pf::Ref<pf::UiText> full_screen_title;
  pf::Ref<pf::SceneObject> banner;
  pf::Ref<pf::UiText> banner_title;

  void on_create() override { follow(); }
  void on_late_frame() override { follow(); }
  // The panel's close button: the player closes the ad.
  void Close();

 private:
  void follow();
};
