// The ad kit's manager as the game's pages call it: page entries are reported with their page
// type. The ad policy behind it is not written yet; the calls are recorded.
#pragma once

#include <vector>

#include "platform/core/component.hpp"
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

class AdManager : public pf::Copyable<AdManager> {
 public:
  inline static pf::Ref<AdManager> instance;

  struct PageEntry {
    PageType page;
    int level;
    int score;
  };
  std::vector<PageEntry> entries;

  void on_create() override { instance = this; }

  // A page was entered: `level` is the level number the page reports, `score` its score.
  void RunActions(PageType page, int level, int score) { entries.push_back({page, level, score}); }
};
