// The settings wrapper: int arrays in the store and the garage coin total.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/player_pref_manager.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/storage/store.hpp"
#include "tests/support/test_world.hpp"

namespace {

using pf::test::TestWorld;
namespace store = pf::store;

// These tests need a store that starts empty: one expects a missing key, another a coin total that
// does not exist yet.
class Settings : public TestWorld {};

TEST_F(Settings, MissingIntArrayReadsAsTheDefaultWithoutStoringIt) {
  // With no stored key, the 1 is the fill value and the 15 the length of the array returned.
  const std::vector<int> got =
      PlayerPrefManager::getIntArrayVal(PlayerPrefManager::bikesUnlocked, 1, 15);
  EXPECT_EQ(got, std::vector<int>(15, 1));
  EXPECT_FALSE(store::has_key(PlayerPrefManager::bikesUnlocked));
}

TEST_F(Settings, IntArrayIsStoredAsBase64OfMarkerAndLittleEndianInts) {
  PlayerPrefManager::setIntArrayVal(PlayerPrefManager::bikesUnlocked, std::vector<int>{1, 0});
  // Bytes 1 | 1 0 0 0 | 0 0 0 0.
  EXPECT_EQ(store::get_string(PlayerPrefManager::bikesUnlocked), "AQEAAAAAAAAA");
  // The fill value and length apply only to a missing key: the two stored ints come back as two,
  // not padded to 15.
  EXPECT_EQ(PlayerPrefManager::getIntArrayVal(PlayerPrefManager::bikesUnlocked, 1, 15),
            (std::vector<int>{1, 0}));

  // A stored empty array is an array, not a missing key.
  PlayerPrefManager::setIntArrayVal(PlayerPrefManager::shirtsUnlocked, std::vector<int>{});
  // The marker byte alone, with no ints after it. It is what tells an empty array from a missing
  // key, which would read as fifteen ones.
  EXPECT_EQ(store::get_string(PlayerPrefManager::shirtsUnlocked), "AQ==");
  EXPECT_TRUE(PlayerPrefManager::getIntArrayVal(PlayerPrefManager::shirtsUnlocked, 1, 15).empty());
}

TEST_F(Settings, ValueOfAnotherFormReadsEmptyAndIsLeftAlone) {
  const char* const texts[] = {
      "not base64!",
      "AgEAAAA=",  // bytes 2 1 0 0 0: wrong marker
      "AQEA",      // bytes 1 1 0: a partial element
      "",
  };
  int warnings = 0;
  // The sink counts into a local by reference, so the previous one has to be back before this test
  // returns. The checks until then are EXPECTs, which let a failing run go on to the restore.
  const pf::log::Sink previous_sink =
      pf::log::set_sink([&](pf::log::Level level, std::string_view) {
        warnings += level == pf::log::Level::Warning;
      });
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    store::set_string(PlayerPrefManager::pantsUnlocked, text);
    // Reset after the write, so that only warnings from the read are counted.
    warnings = 0;
    EXPECT_TRUE(PlayerPrefManager::getIntArrayVal(PlayerPrefManager::pantsUnlocked, 1, 15).empty());
    // The fallback "?" matches none of the texts, so a key deleted by the read would show up here.
    EXPECT_EQ(store::get_string(PlayerPrefManager::pantsUnlocked, "?"), text);
    EXPECT_EQ(warnings, 1);
  }
  // A stored empty array is no fault.
  store::set_string(PlayerPrefManager::pantsUnlocked, "AQ==");
  warnings = 0;
  PlayerPrefManager::getIntArrayVal(PlayerPrefManager::pantsUnlocked, 1, 15);
  EXPECT_EQ(warnings, 0);
  pf::log::set_sink(previous_sink);
  store::set_int(PlayerPrefManager::helmetsUnlocked, 3);  // an int where an array belongs
  EXPECT_TRUE(PlayerPrefManager::getIntArrayVal(PlayerPrefManager::helmetsUnlocked, 1, 15).empty());
  EXPECT_EQ(store::get_int(PlayerPrefManager::helmetsUnlocked), 3);
}

TEST_F(Settings, GetCoinsOnAFreshInstallCreatesTheTotal) {
  // This call has to come first: reading the total is what creates the key checked below.
  EXPECT_EQ(PlayerPrefManager::GET_COINS(), 0);
  EXPECT_TRUE(store::has_key(PlayerPrefManager::totalCoinsHave));
  // The fallback of -1 proves that the 0 is stored and not merely a default.
  EXPECT_EQ(store::get_int(PlayerPrefManager::totalCoinsHave, -1), 0);
}

TEST_F(Settings, GarageCoinsAreSeparateFromProgressCoins) {
  PlayerPrefManager::SET_COINS(70);
  EXPECT_FALSE(store::has_key("TotalcashavailableNew"));
  EXPECT_FALSE(store::has_key("Cash"));
}

TEST_F(Settings, CheckAndDeductSpendsOnlyWhatTheTotalCovers) {
  struct Case {
    int total;
    int cost;
    bool paid;
    int left;
  };
  // The edges: a cost equal to the total is paid and leaves 0, one coin short is refused with the
  // 99 untouched, and a cost of 0 succeeds even on an empty total.
  const Case cases[] = {
      {100, 100, true, 0},
      {99, 100, false, 99},
      {250, 100, true, 150},
      {0, 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.total << " - " << c.cost);
    PlayerPrefManager::SET_COINS(c.total);
    EXPECT_EQ(PlayerPrefManager::CHECK_AND_DEDUCTCOINS(c.cost), c.paid);
    EXPECT_EQ(store::get_int(PlayerPrefManager::totalCoinsHave), c.left);
  }
}

TEST_F(Settings, CoinLabelIsTheLastCreatedOrEnabledAndAddcoinsCopesWithoutOne) {
  auto a = pf::SceneObject::create("coins a");
  CoinsStatus& label_a = a->add<CoinsStatus>();
  EXPECT_EQ(CoinsStatus::mee.get(), &label_a);
  auto b = pf::SceneObject::create("coins b");
  CoinsStatus& label_b = b->add<CoinsStatus>();
  EXPECT_EQ(CoinsStatus::mee.get(), &label_b);
  a->set_active(false);
  // Switching the first label on again takes the slot back from the second, though the second was
  // created later.
  a->set_active(true);
  EXPECT_EQ(CoinsStatus::mee.get(), &label_a);

  PlayerPrefManager::ADDCOINS(30);
  EXPECT_EQ(PlayerPrefManager::GET_COINS(), 30);

  pf::SceneObject::destroy(*a);
  // After this frame the slot is empty: it does not fall back to the second label, which still
  // exists.
  frames(1);
  EXPECT_FALSE(CoinsStatus::mee);
  // With no current label the coins are still added: 30 + 5 = 35.
  PlayerPrefManager::ADDCOINS(5);
  EXPECT_EQ(PlayerPrefManager::GET_COINS(), 35);
}

}  // namespace
