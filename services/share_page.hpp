// The share prompt: shares the game's link and pays the share reward, every time.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/ui_graphics.hpp"

class SharePage : public pf::Copyable<SharePage> {
 public:
  inline static pf::Ref<SharePage> instance;

  pf::Ref<pf::SceneObject> PopUp;
  pf::Ref<pf::SceneObject> CloseBtn;
  pf::Ref<pf::UiText> Desc;

  void on_create() override;

  void Open();
  // A share the bridge refuses pays nothing and leaves the prompt open.
  void ShareClick();
  void Close();
};
