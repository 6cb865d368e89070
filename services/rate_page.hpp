// The rate prompt: five stars; a low rating thanks the player, a high one leads to the store page
// with an optional coin reward. Either way the game counts as rated.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/ui_graphics.hpp"

class RatePage : public pf::Copyable<RatePage> {
 public:
  using RateSuccessCheck = std::function<void()>;

  inline static pf::Ref<RatePage> instance;
  // Raised when the player rated or declined; the rate buttons listen to it.
  inline static pf::Event<> RateSuccessCallBack;

  pf::Ref<pf::SceneObject> PopUp;
  std::vector<pf::Ref<pf::SceneObject>> FillStars;  // the lit stars
  pf::Ref<pf::SceneObject> RateBtn;
  pf::Ref<pf::SceneObject> ThankYouBtn;
  pf::Ref<pf::UiText> Desc;

  void on_create() override;

  void Open();
  void StarClick(int StarCount);
  void RateClick();
  void ThankYouClick();
  void Close();
};
