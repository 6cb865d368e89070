// Rewards: the one pending video callback, the default video reward, delayed coins and the toast.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "menus/upgradepage.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/storage/data_dir.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/storage/store.hpp"
#include "tests/services/services_world.hpp"

namespace {

using services_test::ServicesWorld;

// Collects the answers each callback gets.
struct Answers {
  // Each vector gets one entry per call, so an empty vector means "never answered" and a second
  // entry would reveal a double answer.
  std::vector<bool> first, second;
  RewardVideoCallback to_first() {
    // The lambda keeps a pointer to this object, so an Answers must stay where it is and be alive
    // whenever a video may finish.
    return [this](bool watched) { first.push_back(watched); };
  }
  RewardVideoCallback to_second() {
    return [this](bool watched) { second.push_back(watched); };
  }
};

TEST(Rewards, OnlyThePendingCallbackIsAnsweredAndOnlyOnce) {
  ServicesWorld w;
  Answers answers;
  // No video anywhere: the toast says so and the callback waits; a second request replaces it.
  w.ads->ShowRewardVideoWithCallback(answers.to_first());
  EXPECT_EQ(w.ads->ToastMsg->text, "Video not available at the moment");
  EXPECT_TRUE(w.ads->ToastObj->active_self());
  // The fill has to come after the first request and before the second: the first is left waiting
  // without a video, and the second starts the one that finish_video ends.
  w.videos_fill_at_once();
  w.ads->ShowRewardVideoWithCallback(answers.to_second());
  ASSERT_TRUE(w.finish_video(true));
  EXPECT_FALSE(w.finish_video(true));
  EXPECT_EQ(answers.first, std::vector<bool>{});
  EXPECT_EQ(answers.second, std::vector<bool>{true});
}

TEST(Rewards, ARequestWhileAVideoShowsLeavesTheFirstCallerItsAnswer) {
  ServicesWorld w;
  Answers answers;
  w.videos_fill_at_once();
  w.ads->ShowRewardVideoWithCallback(answers.to_first());
  ASSERT_TRUE(w.sim().showing_video());
  w.ads->ShowRewardVideoWithCallback(answers.to_second());  // refused
  w.ads->ShowRewardVideo(300, RewardType::Coins);           // refused too
  ASSERT_TRUE(w.finish_video(false));
  EXPECT_EQ(answers.first, std::vector<bool>{false});
  EXPECT_EQ(answers.second, std::vector<bool>{});
  // A single recorded call shows that the two refused requests never reached a network, rather
  // than being started and dropped later.
  EXPECT_EQ(w.networks->call_names(), std::vector<std::string>{"ShowIronSourceRewardVideo"});
  EXPECT_EQ(Upgradepage::CheckCash(), 0);
}

// Only the first row pays. In the pending row the finished video goes to the waiting callback, and
// the 500 coins are not added on top.
TEST(Rewards, TheDefaultVideoRewardPaysOnlyWatchedCoins) {
  struct Case {
    const char* name;
    int coins;
    RewardType type;
    bool watched;
    bool callback_pending;
    int paid;
  };
  const Case cases[] = {
      {"coins", 500, RewardType::Coins, true, false, 500},
      {"skipped", 500, RewardType::Coins, false, false, 0},
      {"double coins", 500, RewardType::DoubleCoins, true, false, 0},
      {"resume", 500, RewardType::Resume, true, false, 0},
      {"a callback still pending", 500, RewardType::Coins, true, true, 0},
      {"a negative amount", -300, RewardType::Coins, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServicesWorld w;
    // The balance starts above zero so that a wrongly applied negative amount would show: -300
    // would leave 700, while the test expects 1000.
    pf::store::set_int(Upgradepage::Totalcash, 1000);
    std::optional<bool> answer;
    // This runs before the networks fill, so the request finds no video and its callback is still
    // pending when ShowRewardVideo starts one.
    if (c.callback_pending) w.ads->ShowRewardVideoWithCallback([&](bool r) { answer = r; });
    w.videos_fill_at_once();
    w.ads->ShowRewardVideo(c.coins, c.type);
    ASSERT_TRUE(w.finish_video(c.watched));
    EXPECT_EQ(Upgradepage::CheckCash(), 1000 + c.paid);
    EXPECT_EQ(answer.has_value(), c.callback_pending);
  }
}

// Another copy of the game holds the store's write lock when a watched video's coins come: they
// are not paid, no payout is reported and the toast says they were not saved.
TEST(Rewards, VideoCoinsTheStoreRefusesAreNeitherPaidNorReported) {
  ServicesWorld w;
  // With no wait, a write that meets the other store's lock is refused at once instead of being
  // retried.
  w.engine.store().set_change_wait(std::chrono::milliseconds(0));
  std::unique_ptr<pf::KeyValueStore> other =
      pf::KeyValueStore::open(w.data.path() / pf::k_store_file_name);
  w.videos_fill_at_once();
  w.ads->ShowRewardVideo(500, RewardType::Coins);
  // The lock is taken only once the video is showing, so the refusal falls on the payout and not
  // on the request.
  ASSERT_TRUE(other->change([&] { other->set_int("other copy", 1); }));
  pf::test::LogTap log;
  ASSERT_TRUE(w.finish_video(true));
  EXPECT_EQ(Upgradepage::CheckCash(), 0);
  EXPECT_FALSE(log.contains("coins added"));
  EXPECT_EQ(w.ads->ToastMsg->text, AdManager::k_not_saved_toast);
}

TEST(Rewards, DelayedCoinsArriveAfterTheAskingSceneHasGone) {
  struct Case {
    int coins;
    int paid;
  };
  for (const Case c : {Case{100, 100}, Case{-50, 0}}) {
    SCOPED_TRACE(c.coins);
    ServicesWorld w;
    pf::scene::add("Share", [] {});
    pf::scene::add("Other", [] {});
    pf::scene::load("Share");
    w.engine.step_frame();
    // The routine runs on the service object, not on anything in "Share", so loading "Other"
    // halfway through does not end it. The checks at 1.9 s and 2.1 s bracket the 2 s delay, and a
    // negative amount pays nothing.
    w.ads->start_routine(w.ads->AddCoinsWithDelay(2, c.coins, RewardDescType::Sharing));
    w.run_for(1);
    pf::scene::load("Other");
    w.run_for(0.9);
    EXPECT_EQ(Upgradepage::CheckCash(), 0);
    w.run_for(0.2);
    EXPECT_EQ(Upgradepage::CheckCash(), c.paid);
  }
}

// The second toast starts at 2 s, is still up at 4 s and is gone by 5 s, so a toast lasts between
// 2 and 3 s. A timer left over from the first would have hidden the second by 3 s.
TEST(Rewards, ASecondToastReplacesTheFirstAndStartsAfresh) {
  ServicesWorld w;
  w.ads->ShowToast("first");
  w.run_for(2);
  w.ads->ShowToast("second");
  w.run_for(2);
  EXPECT_TRUE(w.ads->ToastObj->active_self());
  EXPECT_EQ(w.ads->ToastMsg->text, "second");
  w.run_for(1);
  EXPECT_FALSE(w.ads->ToastObj->active_self());
}

}  // namespace
