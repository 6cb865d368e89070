// The follow strip: one follow button at a time, rotating over the platforms not yet followed
// (0 Facebook, 1 Youtube, 2 Twitter, 3 Instagram), each paying its reward 2 s after its page opens.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/ui_graphics.hpp"

class SocialBtnsController : public pf::Copyable<SocialBtnsController> {
 public:
  pf::Ref<pf::SceneObject> FacebookBtn;
  pf::Ref<pf::SceneObject> YoutubeBtn;
  pf::Ref<pf::SceneObject> TwitterBtn;
  pf::Ref<pf::SceneObject> InstagramBtn;
  pf::Ref<pf::UiText> FBCoinsTxt;
  pf::Ref<pf::UiText> YoutubeCoinsTxt;
  pf::Ref<pf::UiText> TwitterCoinsTxt;
  pf::Ref<pf::UiText> InstagramCoinsTxt;
  int FBRewardCoins = 0;
  int YoutubeRewardCoins = 0;
  int TwitterRewardCoins = 0;
  int InstagramRewardCoins = 0;
  inline static pf::Ref<SocialBtnsController> instance;
  int BtnType = 0;  // the platform to try first
  int currentBtn = 0;
  bool IsFoundPossibility = false;  // a button is on show

  void on_create() override { instance = this; }
  void on_enable() override { Open(); }

  void Open();
  void Close();
  void FacebookBtnClick();
  void YoutubeBtnClick();
  void TwitterBtnClick();
  void InstagramBtnClick();

  void hideAllBtns();
  // Shows the first platform not yet used from the stored "ScocialBtnType" on, and stores the
  // one after it; none when all four are used.
  void GetBtnDisplay();
};
