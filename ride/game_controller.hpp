// The controller of a level: turns the finish line and the crashes into exactly one ending,
// pays the level's coins and the first finish's bonus, opens the result pages and keeps the
// level state others read.
#pragma once

#include <array>
#include <vector>

#include "menus/level_pages.hpp"
#include "menus/pause_resume.hpp"
#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"
#include "track/dynamicelements.hpp"

class GameController : public pf::Copyable<GameController> {
 public:
  using LevelFail = pf::Event<>;
  using LevelComplete = pf::Event<>;

  // ---- Set in the scene.
  pf::Ref<LevelComplte_Zorvak> lvlCompleteScriptRef;
  pf::Ref<Pause_Zorvak> pauseScriptRef;
  pf::Ref<ResumePage> _resumepage;
  pf::Ref<LevelFail_Zorvak> _levelfailpage;
  pf::Ref<pf::SceneObject> LoadingPage;

  int LvlScore = 0;
  int LvlCoins = 0;  // what the completed level paid: its reward and the stunts
  // The one-time coins for the first finish of this level, paid with the reward; 0 on a replay.
  int FirstFinishCoins = 0;
  // False when the store refused the level's payment: nothing was paid and the page says so.
  bool CoinsSaved = true;
  std::vector<pf::Ref<Dynamicelements>> Alldynamicelements;
  // Offsets along x of the celebration effects (only the first three are used).
  std::array<float, 6> zpos{3, 1.5f, 0, 3, 1.5f, 0};

  // ---- Level state shared by the whole run; the next level's controller resets it.
  inline static pf::Ref<GameController> Instance;
  inline static LevelFail levelFailEvent;
  inline static LevelComplete levelCompleteEvent;
  inline static bool isLevelCompleted = false;
  inline static bool isLevelFail = false;
  inline static bool isResumePage = false;
  // The bike's respawn point; (1, 1, 1) means none.
  inline static pf::Vec3 savepoint{1, 1, 1};
  inline static pf::Vec3 lcEffectsPos{};
  inline static int starsCollected = 0;
  inline static int totalFails = 0;
  // Coins paid for levels 1 to 30.
  static constexpr std::array<int, 30> levelscores{
      500,   1000,  1000,  1500,  1500,  2000,  2500,  3000,  3500,  4000,
      4500,  5000,  5000,  5500,  6000,  6500,  7000,  8000,  9000,  10000,
      11000, 11500, 12000, 12500, 13000, 13500, 14000, 14500, 15000, 15500};

  static constexpr pf::Vec3 k_no_savepoint{1, 1, 1};

  GameController() = default;

  void on_enable() override;
  void on_disable() override;
  void on_start() override;

  // Raises the fail event unless the level is completed.
  static void NotifyLevelFail();
  // Raises the complete event; the celebration is anchored 6 below `position`.
  static void NotifyLevelComplete(pf::Vec3 position);
  // The coins level `level` pays; 0 for a level without a reward entry.
  static int RewardOf(int level);

  void ShowLevelFialPage();
  void ShowLoading();
  void ShowResumePage();
  void GoHome();
  void LevelFailed();
  void StopCamera();
  void moreGames() {}
  void MultiPlayerFinish(bool) {}
  void failRunActions() {}

 private:
  void levelCompleted();
  void levelFailed();
  void DisplaySummary();
  pf::Routine celebrate();

  // Subscriptions belong to one live controller, so copies start without them.
  pf::Fresh<int> fail_sub_;
  pf::Fresh<int> complete_sub_;
};
