// The gift box: a random gift for a rewarded video, handed to the coins-added pop-up to claim.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"

class GiftBoxPopUp : public pf::Copyable<GiftBoxPopUp> {
 public:
  inline static pf::Ref<GiftBoxPopUp> instance;

  pf::Ref<pf::SceneObject> PopUp;
  pf::Ref<pf::SceneObject> ContinueBtn;
  pf::Ref<pf::SceneObject> NoThanksBtn;

  void on_create() override;

  void Open();
  void ContinueBtnClick();
  void NoThanksBtnClick() { Close(); }
  void Close();
};
