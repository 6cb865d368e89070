// The menu house ad: a full-screen cross-promotion picture shown once per run when the menu
// first comes up with its image there; tapping the picture opens the promoted game's link.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/ui_graphics.hpp"

class MenuAdPage : public pf::Copyable<MenuAdPage> {
 public:
  inline static pf::Ref<MenuAdPage> instance;

  pf::Ref<pf::UiImage> MenuAdImg;  // the picture, also the button that opens the link
  pf::Ref<pf::SceneObject> CloseBtn;

  MenuAdPage();
  void on_create() override;

  // Shows the page AdManager.menuAdDelay game seconds from now.
  void Open();
  // Switches the page on: the picture fades in over 1 s of real time, the close button pops in
  // 2.5 s later.
  void showMenuAd();
  // Opens AdManager.MenuAdLinkTo (when the document gave a safe one), then closes.
  void MenuAdClick();
  void Close();
  // Puts AdManager.menuAdImg on the picture.
  void SetMenuAdTexture();
};
