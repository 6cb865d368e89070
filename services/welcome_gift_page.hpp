// The welcome gift: one button that pays the welcome reward and goes on to the menu.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/ui_controls.hpp"
#include "platform/ui/ui_graphics.hpp"

// Whether the installation's welcome gift has been claimed: one stored flag, read by the start
// scene (whether to offer it) and the cross-promotion reader (whether the menu may load early).
bool welcome_gift_claimed();
// Stores the gift as claimed, for good.
void claim_welcome_gift();

class WelcomeGiftPage : public pf::Copyable<WelcomeGiftPage> {
 public:
  inline static pf::Ref<WelcomeGiftPage> instance;

  pf::Ref<pf::SceneObject> PopUp;
  pf::Ref<pf::UiButton> ClaimBtn;
  pf::Ref<pf::UiText> Desc;

  void on_create() override;

  void Open();
  void claimBtnClick();
  // Switches the page off and starts the menu load (once per run).
  void Close();
};
