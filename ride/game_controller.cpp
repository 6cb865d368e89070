// The level controller: endings, reward, result pages and the celebration.
#include "ride/game_controller.hpp"

#include <string>

#include "menus/loading.hpp"
#include "menus/missionselectionpage.hpp"
#include "menus/upgradepage.hpp"
#include "platform/core/log.hpp"
#include "platform/math/quat.hpp"
#include "platform/storage/store.hpp"
#include "ride/game_effects_controler.hpp"
#include "ride/rbike.hpp"
#include "ride/sound_manager.hpp"
#include "services/ad_manager.hpp"
#include "services/rc_coins.hpp"

void GameController::on_enable() {
  // The handlers hold a weak handle: a controller that is gone is never called.
  pf::Ref<GameController> self(this);
  fail_sub_ = levelFailEvent.subscribe([self] {
    if (self) self->levelFailed();
  });
  complete_sub_ = levelCompleteEvent.subscribe([self] {
    if (self) self->levelCompleted();
  });
  isLevelCompleted = false;
}

void GameController::on_disable() {
  levelFailEvent.unsubscribe(fail_sub_);
  levelCompleteEvent.unsubscribe(complete_sub_);
  fail_sub_ = complete_sub_ = 0;
}

void GameController::on_start() {
  if (LoadingPage) LoadingPage->set_active(false);
  Instance = this;
  isResumePage = false;
  isLevelFail = false;
  isLevelCompleted = false;
  // The ad policy is told level 1 whatever the level: its level rules count from the menu.
  if (AdManager::instance) AdManager::instance->RunActions(PageType::InGame, 1, 0);
  savepoint = k_no_savepoint;
  // The level-complete page shows this level's stars: a replay's count starts again.
  starsCollected = 0;
}

void GameController::NotifyLevelFail() {
  if (!isLevelCompleted) levelFailEvent.raise();
}

void GameController::NotifyLevelComplete(pf::Vec3 position) {
  lcEffectsPos = position + pf::Vec3{0, -6, 0};
  levelCompleteEvent.raise();
}

int GameController::RewardOf(int level) {
  if (level < 1 || level > static_cast<int>(levelscores.size())) return 0;
  return levelscores[static_cast<size_t>(level - 1)];
}

void GameController::levelCompleted() {
  if (isLevelCompleted) return;
  if (SoundManager::obj) {
    SoundManager::obj->StopBgM();
    SoundManager::obj->PlaySource1Clip(0, 1);
  }
  if (SoundManager::obj) SoundManager::obj->PlaySource3Clip(0, 0, " no char sound");
  isLevelCompleted = true;
  DisplaySummary();
  if (lvlCompleteScriptRef) lvlCompleteScriptRef->call_later("Open", 1.5f);
  start_routine(celebrate());
}

void GameController::DisplaySummary() {
  const int level = Missionselectionpage::Levelselectedbyuser;
  const int reward = RewardOf(level);
  if (reward == 0)
    pf::log::warn("level " + std::to_string(level) + " has no coin reward; nothing is paid");
  LvlScore = reward;
  const int paid = reward + 100 * RBike::Totalstunts;
  // The first finish's bonus is marked given and paid in one change, so it is never marked
  // without being paid; what the page shows is what was paid. A level without a reward is none
  // of the game's and earns no bonus: marked as given, it would hold back every real level's.
  int bonus = 0;
  CoinsSaved = pf::store::change([&] {
    Upgradepage::Addcash(paid);
    if (reward > 0) bonus = RCCoins::AddLevelCoins(level);
    if (bonus > 0) Upgradepage::Addcash(bonus);
  });
  savepoint = k_no_savepoint;
  if (!CoinsSaved) {
    // Another copy of the game holds the store: nothing was paid, so the page shows none.
    pf::log::error("level " + std::to_string(level) + ": the " + std::to_string(paid) +
                   " coins were not paid: the store refused the change");
    LvlCoins = FirstFinishCoins = 0;
    return;
  }
  LvlCoins = paid;
  FirstFinishCoins = bonus;
  pf::store::event_when_saved("coins paid: " + std::to_string(paid));
  if (bonus > 0) pf::store::event_when_saved("first finish bonus paid: " + std::to_string(bonus));
}

pf::Routine GameController::celebrate() {
  GameEffectsControler* fx = GameEffectsControler::instance.get();
  if (!fx) co_return;
  if (!fx->particleSystems.empty() && fx->particleSystems[0])
    pf::SceneObject::copy(*fx->particleSystems[0], lcEffectsPos - pf::Vec3{zpos[0], -3, 0},
                          pf::Quat{});
  for (size_t i = 0; i < 3; ++i) {
    // The holder may go with its scene while we wait.
    fx = GameEffectsControler::instance.get();
    if (fx && i < fx->EndParticleEffects.size() && fx->EndParticleEffects[i])
      pf::SceneObject::copy(*fx->EndParticleEffects[i], lcEffectsPos - pf::Vec3{zpos[i], 0, 0},
                            pf::Quat{});
    co_await pf::wait_seconds(0.5f);
  }
}

void GameController::levelFailed() {
  pf::log::event("level failed");
  if (SoundManager::obj) {
    SoundManager::obj->StopBgM();
    SoundManager::obj->PlaySource1Clip(1, 0.5f);
    SoundManager::obj->stopBikeSound();
  }
  ShowLevelFialPage();
}

void GameController::ShowLevelFialPage() {
  if (isLevelCompleted || isLevelFail) return;
  isLevelFail = true;
  if (_levelfailpage) _levelfailpage->Open();
  savepoint = k_no_savepoint;
}

void GameController::ShowLoading() {
  if (LoadingPage) LoadingPage->set_active(true);
}

void GameController::ShowResumePage() {
  if (!isResumePage) {
    isResumePage = true;
    if (_resumepage) _resumepage->Open();
  }
  // Pieces that went with their objects are skipped.
  for (auto& piece : Alldynamicelements)
    if (piece) piece->Reset();
}

void GameController::GoHome() {
  loading::LoadTheLevel("Menu");
  totalFails = 0;
}

void GameController::LevelFailed() {
  if (isLevelCompleted) return;
  if (SoundManager::obj) {
    SoundManager::obj->StopBgM();
    SoundManager::obj->PlaySource1Clip(0, 1);
    SoundManager::obj->PlaySource3Clip(0, 0, " no char sound");
  }
  ShowLevelFialPage();
  StopCamera();
}

void GameController::StopCamera() {
  isLevelCompleted = true;
}
