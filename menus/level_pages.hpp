// The in-level pages as the level controller opens them. Each page switches itself on and says
// so; their buttons and looks come with the pages themselves.
#pragma once

#include "platform/core/component.hpp"

// Shared behaviour of the pages: Open() (also reachable by name) switches the page on.
template <class Derived>
class LevelPage : public pf::Copyable<Derived> {
 public:
  int opened = 0;  // times Open ran

  LevelPage() { this->expose("Open", &LevelPage::Open); }
  void Open();
};

class LevelComplte_Zorvak : public LevelPage<LevelComplte_Zorvak> {
 public:
  static constexpr const char* k_event = "level-complete page opened";
};
class LevelFail_Zorvak : public LevelPage<LevelFail_Zorvak> {
 public:
  static constexpr const char* k_event = "level-fail page opened";
};
class ResumePage : public LevelPage<ResumePage> {
 public:
  static constexpr const char* k_event = "resume page opened";
};
class Pause_Zorvak : public LevelPage<Pause_Zorvak> {
 public:
  static constexpr const char* k_event = "pause page opened";
};
