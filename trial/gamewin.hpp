// Gamewin: the trial mode's won screen. Scene content switches its object on when the level is
// won; its first frame shows the level's score, the flip score and the total with the time bonus,
// pays half the total into the trial coin total "Cash", and readies the next start to play the
// intro flight. Home and Replay answer from 3 s on.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/math/vec.hpp"

namespace pf {
class SceneObject;
}

class Gamewin : public pf::Copyable<Gamewin> {
 public:
  std::string Textfont;  // not read

  // The won screen's sums. `bonus_text` is what the "Timebonus" text shows; the bonus the total
  // takes is the whole number it starts with (0 when it starts with none).
  struct Totals {
    int level = 0;   // the level's score
    int flips = 0;   // 10 x the flip points
    int bonus = 0;   // from the "Timebonus" text
    int total = 0;   // level + flips + bonus
    int credit = 0;  // total / 2, the remainder dropped
  };
  static Totals totals(int level_score, int flip_points, std::string_view bonus_text);
  // Adds `credit` to the stored trial coin total "Cash" (0 when absent); the new total.
  static int pay_into_cash(int credit);
  // 3000 when the magnitude of the rest seconds is at most the target time, else 1000.
  static float time_bonus(int rounded_rest_seconds, int target_time);

  // Presses count (3 s after the screen came up).
  void Now();
  void adddelay() {}
  // The buttons answering a press at pos (pixels from the bottom left).
  void clickcontrol(pf::Vec2 pos);

  bool answering() const { return *nowclick; }
  int total() const { return *total_; }

  void on_create() override;
  void on_start() override;
  void on_frame() override;

 private:
  pf::SceneObject* element(std::string_view name);

  pf::Fresh<bool> nowclick = false;
  pf::Fresh<float> timebonus = 0;
  pf::Fresh<float> cashtoassign = 0;
  pf::Fresh<float> w = 0, h = 0;  // the screen at the first frame, px
  pf::Fresh<int> total_ = 0;
};
