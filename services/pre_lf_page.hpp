// The sample's page before the fail page: "You Crashed" with a watch-to-continue button, or,
// once resuming has been bought, a plain continue; closing it opens the sample fail pop-up.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/ui_graphics.hpp"

class PreLFPage : public pf::Copyable<PreLFPage> {
 public:
  inline static pf::Ref<PreLFPage> instance;

  pf::Ref<pf::SceneObject> PopUp;
  pf::Ref<pf::SceneObject> CloseBtn;
  pf::Ref<pf::UiText> Desc;
  pf::Ref<pf::SceneObject> WatchToContinueBtn;
  pf::Ref<pf::SceneObject> ContinueBtn;

  void on_create() override;

  void Open();
  // Both only close the page: the sample asks for no video.
  void WatchVideoBtnClick();
  void ContinueBtnClick();
  void Close();
};
