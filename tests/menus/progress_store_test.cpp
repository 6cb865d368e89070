// The progress store: defaults, coins, owned bikes and the level-unlock rule, against a real
// store in a temporary data folder.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <optional>
#include <string>

#include "menus/player_pref_manager.hpp"
#include "menus/upgradepage.hpp"
#include "platform/storage/store.hpp"
#include "tests/support/test_world.hpp"

namespace {

using pf::test::TestWorld;
namespace store = pf::store;

const std::string k_default_bikes = "10000000000000000000000";

class ProgressStore : public TestWorld {};

TEST_F(ProgressStore, FirstRunWritesDefaultsAndALaterRunKeepsEarnedProgress) {
  EXPECT_EQ(Upgradepage::CheckCash(), 0);
  EXPECT_FALSE(store::has_key(Upgradepage::Totalcash));  // reading creates nothing

  Upgradepage::Initializedata();
  EXPECT_EQ(store::get_string(Upgradepage::Bikesunlocked), k_default_bikes);
  EXPECT_EQ(store::get_int(Upgradepage::Totalcash, -1), 0);
  EXPECT_EQ(store::get_int(Upgradepage::Totallevelsunlocked, -1), 1);

  Upgradepage::Addcash(500);
  Upgradepage::Unlockbikenow(2);
  Upgradepage::UnlockNextLevel(1);
  Upgradepage::Initializedata();
  EXPECT_EQ(Upgradepage::CheckCash(), 500);
  EXPECT_EQ(store::get_string(Upgradepage::Bikesunlocked), "10100000000000000000000");
  EXPECT_EQ(store::get_int(Upgradepage::Totallevelsunlocked), 2);
}

TEST_F(ProgressStore, InitializedataFillsOnlyTheMissingKeys) {
  Upgradepage::Addcash(900);  // coins earned before the menu ever ran
  Upgradepage::Initializedata();
  EXPECT_EQ(Upgradepage::CheckCash(), 900);
  EXPECT_EQ(store::get_string(Upgradepage::Bikesunlocked), k_default_bikes);
  EXPECT_EQ(store::get_int(Upgradepage::Totallevelsunlocked), 1);
}

TEST_F(ProgressStore, CoinTotalHasNoFloor) {
  Upgradepage::Addcash(500);
  EXPECT_EQ(Upgradepage::CheckCash(), 500);
  Upgradepage::Deductcash(700);
  EXPECT_EQ(Upgradepage::CheckCash(), -200);
  Upgradepage::Addcash(-50);
  EXPECT_EQ(Upgradepage::CheckCash(), -250);
}

TEST_F(ProgressStore, UnlockbikenowChangesOneCharacterOrRefusesTheIndex) {
  struct Case {
    int index;
    std::string expected;
    bool warns;
  };
  const Case cases[] = {
      {5, "10000100000000000000000", false},
      {22, "10000000000000000000001", false},  // the last character
      {0, k_default_bikes, false},             // already owned: same string again
      {23, k_default_bikes, true},
      {30, k_default_bikes, true},
      {-1, k_default_bikes, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    store::set_string(Upgradepage::Bikesunlocked, k_default_bikes);
    pf::test::LogTap tap;
    Upgradepage::Unlockbikenow(c.index);
    EXPECT_EQ(store::get_string(Upgradepage::Bikesunlocked), c.expected);
    EXPECT_EQ(tap.count_at_least(pf::log::Level::Warning) > 0, c.warns);
  }
}

TEST_F(ProgressStore, UnlockbikenowWithoutAStoredStringStoresNothing) {
  Upgradepage::Unlockbikenow(0);
  EXPECT_FALSE(store::has_key(Upgradepage::Bikesunlocked));
}

TEST(ProgressStoreRule, LevelUnlockRaisesTheCountByOneForTheNewestLevel) {
  struct Case {
    std::optional<int> stored;  // none: the key is missing
    int played;
    std::optional<int> expected;
  };
  const Case cases[] = {
      {20, 20, 20},  // every level already open
      {7, 3, 7},     // replaying an older level
      {7, 7, 8},     // the newest level
      {5, 9, 6},     // never more than one step
      {19, 19, 20},
      {std::nullopt, 1, 1},  // missing count reads as 0
      {std::nullopt, -1, std::nullopt},
      {25, 25, 20},  // damaged counts are pulled back into 1..20
      {-4, 0, 1},
      {INT_MAX, INT_MAX, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "stored " << c.stored.value_or(-999) << " played " << c.played);
    pf::test::TempDir dir;
    pf::Engine engine{pf::EngineConfig{dir.path(), 1, 60}};
    if (c.stored) store::set_int(Upgradepage::Totallevelsunlocked, *c.stored);
    Upgradepage::UnlockNextLevel(c.played);
    ASSERT_EQ(store::has_key(Upgradepage::Totallevelsunlocked), c.expected.has_value());
    if (c.expected) {
      EXPECT_EQ(store::get_int(Upgradepage::Totallevelsunlocked), *c.expected);
    }
  }
}

TEST(ProgressStorePersistence, ValuesSurviveReopeningTheStore) {
  pf::test::TempDir dir;
  const std::vector<int> flags = {0, 1, 1};
  {
    pf::Engine engine{pf::EngineConfig{dir.path(), 1, 60}};
    Upgradepage::Initializedata();
    Upgradepage::Addcash(120);
    Upgradepage::Unlockbikenow(4);
    Upgradepage::UnlockNextLevel(1);
    PlayerPrefManager::SET_COINS(40);
    PlayerPrefManager::setIntArrayVal(PlayerPrefManager::bikesUnlocked, flags);
  }  // no frame ran: closing the engine must still keep the writes
  pf::Engine engine{pf::EngineConfig{dir.path(), 1, 60}};
  EXPECT_EQ(Upgradepage::CheckCash(), 120);
  EXPECT_EQ(store::get_string(Upgradepage::Bikesunlocked), "10001000000000000000000");
  EXPECT_EQ(store::get_int(Upgradepage::Totallevelsunlocked), 2);
  EXPECT_EQ(PlayerPrefManager::GET_COINS(), 40);
  EXPECT_EQ(PlayerPrefManager::getIntArrayVal(PlayerPrefManager::bikesUnlocked, 1, 15), flags);
}

// Two instances of the game on one data folder, each paying coins and unlocking bikes frame after
// frame: every payout and every unlock of both must be in the store afterwards.
TEST(ProgressStoreConcurrency, TwoProcessesOnOneFolderLoseNoUpdate) {
  pf::test::TempDir dir;
  constexpr int k_payouts = 200;
  constexpr int k_unlocks = 11;  // each: bikes 1..22 between them, odd ones and even ones
  int start_gate[2];
  ASSERT_EQ(pipe(start_gate), 0);
  std::vector<pid_t> children;
  for (int k = 0; k < 2; ++k) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(start_gate[1]);
      char go;
      (void)!read(start_gate[0], &go, 1);  // returns when the parent closes its end
      {
        pf::Engine engine{pf::EngineConfig{dir.path(), 1, 60}};
        Upgradepage::Initializedata();
        for (int i = 0; i < k_payouts; ++i) {
          Upgradepage::Addcash(1);
          if (i < k_unlocks) Upgradepage::Unlockbikenow(1 + 2 * i + k);
          engine.step_frame();
        }
      }
      std::_Exit(0);
    }
    children.push_back(pid);
  }
  close(start_gate[0]);
  close(start_gate[1]);
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  pf::Engine engine{pf::EngineConfig{dir.path(), 1, 60}};
  EXPECT_EQ(Upgradepage::CheckCash(), 2 * k_payouts);
  EXPECT_EQ(store::get_string(Upgradepage::Bikesunlocked), std::string(23, '1'));
}

}  // namespace
