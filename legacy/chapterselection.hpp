// Chapterselection: the chapter page, a strip of 16 chapter icons (screen textures) with locks
// from the second on, dragged sideways with inertia. The number of open chapters is the stored
// "archerylocks".
#pragma once

#include <array>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"
#include "platform/ui/screen_elements.hpp"

class Chapterselection : public pf::Copyable<Chapterselection> {
 public:
  static constexpr int k_chapters = 16;
  // The strip's x stays within these (screen widths).
  static constexpr float k_min_x = -2.38f;
  static constexpr float k_max_x = -0.013f;

  pf::Ref<pf::ScreenTexture> leftcurton, rightcurton, title;
  // icon[0] is "icon1"; lock[0] is unused, lock[1] is "lock2".
  std::array<pf::Ref<pf::ScreenTexture>, k_chapters> icon;
  std::array<pf::Ref<pf::ScreenTexture>, k_chapters> lock;
  pf::Ref<pf::ScreenTexture> loadingpage;
  pf::Ref<pf::SceneObject> sliderpage;
  bool mousedown = false;
  float inix = 0;  // pixels
  float finx = 0;
  float diff = 0;
  pf::Vec3 sliderpos;
  float outspeed = 0;  // screen widths per frame
  std::string clickedon;
  bool directclick = false;

  // Entry i true: chapter i + 1 is locked. Kept for the whole run.
  static std::array<bool, k_chapters> locks;
  static constexpr std::array<bool, k_chapters> k_initial_locks{false, true, true, true, true, true,
                                                                true,  true, true, true, true, true,
                                                                true,  true, true, true};

  // Switches off icons that have scrolled out of view (icons 1-8 and 9-12; 13-16 stay).
  void hideUnnecessary();

  void on_start() override;
  void on_frame() override;

 private:
  void read_unlocks();
  void lay_out();
  void move_strip(float by);
};
