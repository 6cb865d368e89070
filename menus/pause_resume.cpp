// The pause page and the continue-after-crash page.
#include "menus/pause_resume.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "ride/bike_upgrade.hpp"
#include "ride/game_controller.hpp"
#include "ride/rbike.hpp"
#include "ride/sound_manager.hpp"

namespace {

constexpr pf::Vec3 k_leaving_level{0, 0, 0};  // the save point while the level is being left

LoadingPage* loading_page_of(const pf::Ref<pf::SceneObject>& set) {
  return set ? set->get<LoadingPage>() : nullptr;
}

void fail_the_level() {
  if (GameController::Instance) GameController::Instance->ShowLevelFialPage();
}

}  // namespace

// ---- Pause_Zorvak

Pause_Zorvak::Pause_Zorvak() {
  expose("Open", &Pause_Zorvak::Open);
  expose("Close", &Pause_Zorvak::Close);
}

void Pause_Zorvak::on_enable() {
  pf::time::set_scale(0);
}

void Pause_Zorvak::Open() {
  ++opened;
  object().set_active(true);
  pf::log::event("paused");
  // A scene without a sound service pauses silently.
  if (SoundManager::obj) {
    SoundManager::obj->StopBgM();
    SoundManager::obj->stopBikeSound();
  }
}

void Pause_Zorvak::Close() {
  const bool was_open = object().active_self();
  object().set_active(false);
  pf::time::set_scale(1);
  if (was_open) pf::log::event("resumed");
  if (SoundManager::obj) SoundManager::obj->playBikeSound(1, 0, true);
}

void Pause_Zorvak::Replay() {
  Close();
  GameController::savepoint = k_leaving_level;
  fail_the_level();
  if (LoadingPage* screen = loading_page_of(Loadingset)) {
    LoadingPage::Levelname.clear();
    Loadingset->set_active(true);
    screen->Gotolevel();  // starts nothing for an empty name
  }
  pf::scene::load(pf::scene::active().name);
}

void Pause_Zorvak::goHome() {
  Close();
  if (LoadingPage* screen = loading_page_of(Loadingset)) {
    LoadingPage::ShowUpgrade = true;
    LoadingPage::Levelname = "Menu";
    Loadingset->set_active(true);
    screen->Gotolevel();
  }
  GameController::savepoint = k_leaving_level;
  fail_the_level();
}

// ---- ResumePage

ResumePage::ResumePage() {
  expose("Open", &ResumePage::Open);
  expose("StartCountDown", &ResumePage::StartCountDown);
}

void ResumePage::Open() {
  ++opened;
  object().set_active(true);
  pf::log::event("resume page opened");
  countDownValue = 5;
  fillamount = k_full;
  show_count();
  call_repeating("StartCountDown", 0, k_tick_s);
}

void ResumePage::show_count() {
  if (CountDownTxt) CountDownTxt->text = std::to_string(static_cast<int>(countDownValue));
  if (Fill) Fill->set_fill_amount(fillamount / k_full);
}

void ResumePage::StartCountDown() {
  fillamount -= k_per_tick;
  // Five whole numbers over the count-down: 5 while more than four fifths are left, ... 1 in
  // the last fifth.
  countDownValue = std::max(1.0f, std::ceil(fillamount / (k_full / 5)));
  show_count();
  if (fillamount > 0) return;
  cancel_calls("StartCountDown");
  Close();
  fail_the_level();
}

void ResumePage::Close() {
  GameController::isResumePage = false;
  object().set_active(false);
}

void ResumePage::ResumeNow() {
  if (object().active_self()) cancel_calls("StartCountDown");
  Close();
  pf::time::set_scale(1);
  // The new attempt is a level in play again: a later crash or the opponent's finish must be
  // able to fail it, and the page of the last fail must not cover it.
  GameController::isLevelFail = false;
  if (GameController* gc = GameController::Instance.get())
    if (gc->_levelfailpage) gc->_levelfailpage->Close();
  if (RBike* wreck = RBike::obj.get()) {
    if (wreck->passed_save_point) GameController::savepoint = wreck->SafePointPos_MultiPlayer;
    // The whole wreck goes: after a crash the ragdoll, the 3D body and the bike's root are
    // separate objects, and a 3D body left behind would stand frozen in the level.
    for (pf::SceneObject* o :
         {wreck->PhChar.get(), wreck->bike3d_col.get(), &wreck->object(), wreck->BikeParent.get()})
      if (o) pf::SceneObject::destroy(*o);
    RBike::obj = {};
  }
  if (!BikeUpgrade::Instance) return;
  BikeUpgrade::Instance->ShowBike();
  BikeUpgrade::Instance->ShowChar();
  pf::Vec3 at = BikeUpgrade::Bikeinstantiationposititon;
  if (GameController::savepoint != GameController::k_no_savepoint) at = GameController::savepoint;
  char line[64];
  std::snprintf(line, sizeof line, "respawn at (%.2f, %.2f)", at.x, at.y);
  pf::log::event(line);
}

void ResumePage::WatchVideoToContinue() {
  ResumeNow();
}
