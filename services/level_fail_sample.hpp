// The sample level-fail pop-up: a retry or the sample menu.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"

class LevelFailSample : public pf::Copyable<LevelFailSample> {
 public:
  inline static pf::Ref<LevelFailSample> instance;

  pf::Ref<pf::SceneObject> PopUp;

  void on_create() override;

  void Open();
  void RetryBtnClick();
  void Close();
};
