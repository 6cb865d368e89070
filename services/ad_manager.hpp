// The ad kit's manager as the game's pages call it: page entries, rewarded videos and the toast.
// The ad policy and the networks behind it come with the service layer; until then page entries
// are recorded, a rewarded video waits for an answer (answer_video) and the toast is logged.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/log.hpp"
#include "platform/core/ref.hpp"

enum class PageType {
  Menu = 0,
  LvlSelection = 1,
  Upgrade = 2,
  InGame = 3,
  LC = 4,
  LF = 5,
  PreLF = 6
};

// Called once with true when the rewarded video was watched to the end.
using RewardVideoCallback = std::function<void(bool)>;

class AdManager : public pf::Copyable<AdManager> {
 public:
  inline static pf::Ref<AdManager> instance;

  struct PageEntry {
    PageType page;
    int level;
    int score;
  };
  std::vector<PageEntry> entries;
  std::vector<std::string> toasts;

  void on_create() override { instance = this; }

  // A page was entered: `level` is the level number the page reports, `score` its score.
  void RunActions(PageType page, int level, int score) { entries.push_back({page, level, score}); }
  void ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback) {
    pending_video_ = std::move(SuccessCallback);
    pf::log::event("rewarded video requested");
  }
  void ShowToast(const std::string& msg) {
    toasts.push_back(msg);
    pf::log::event("toast: " + msg);
  }

  // The outcome of the video asked for last (as the network would report it); false when no
  // video is waiting.
  bool answer_video(bool watched) {
    if (!pending_video_) return false;
    RewardVideoCallback cb = std::move(pending_video_);
    pending_video_ = nullptr;
    cb(watched);
    return true;
  }

 private:
  RewardVideoCallback pending_video_;
};
