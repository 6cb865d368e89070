// SwipeControlXY: turns drags and taps that begin in an active area into a two-axis value that
// settles on whole numbers between 0 and a maximum, with a smoothed copy for drawing.
//
// Positions are GUI pixels (origin top left, y down); the control's rects live in the space of
// its `matrix`, the owner's GUI transform. Values are in "steps": one step is
// `pxDistBetweenValues` pixels of drag in matrix space.
#pragma once

#include <array>

#include "platform/core/component.hpp"
#include "platform/math/mat4.hpp"
#include "platform/math/rect.hpp"
#include "platform/math/vec.hpp"

class SwipeControlXY : public pf::Copyable<SwipeControlXY> {
 public:
  static constexpr int k_fingers = 20;  // finger ids 0..19 are followed; others are ignored

  bool controlEnabled = true;
  bool skipAutoSetup = false;
  bool allowInput = true;
  bool clickEdgeToSwitch = true;
  pf::Vec2 pxDistBetweenValues{200, 50};  // matrix-space pixels per step
  pf::Vec2 partFactor{1, 1};              // steps per pixel; 0 on an axis whose spacing is 0
  pf::Vec2 startValue;
  pf::Vec2 currentValue;  // the settled value, steps
  pf::Vec2 maxValue{10, 10};
  pf::Rect activeArea;
  pf::Rect leftEdgeRectForClickSwitch;
  pf::Rect rightEdgeRectForClickSwitch;
  pf::Mat4 matrix = pf::Mat4::identity();
  bool touched = false;
  std::array<int, k_fingers> fingerStartArea{};
  int mouseStartArea = 0;
  pf::Vec2 smoothValue;  // the displayed value, steps
  pf::Vec2 smoothStartPos;
  pf::Vec2 smoothDragOffset{0.2f, 0.2f};    // steps a release must project past to change value
  std::array<float, 5> prevSmoothValueX{};  // newest first
  std::array<float, 5> prevSmoothValueY{};
  float realtimeStamp = 0;  // real seconds of the last physics step
  float xVelocity = 0;      // steps per second
  float yVelocity = 0;
  pf::Vec2 maxSpeed{20, 20};  // steps per second
  pf::Vec2 mStartPos;
  pf::Vec3 pos;
  pf::Vec2 tPos;
  bool debug = false;
  pf::Vec3 tempMove;
  bool tempBol = false;

  // True after a mouse release at the very GUI position where the press was first seen.
  static bool canClickable;

  SwipeControlXY();

  // Derives the factors, puts the smoothed value on the rounded current one and the current
  // value on the start value, fills empty edge rects from the active area.
  void Setup();
  void SetActiveArea(pf::Rect r) { activeArea = r; }
  void CalculateEdgeRectsFromActiveArea() { CalculateEdgeRectsFromActiveArea(activeArea); }
  // Splits r at its middle: the left half steps x down, the right half up.
  void CalculateEdgeRectsFromActiveArea(pf::Rect r);
  void SetEdgeRects(pf::Rect left, pf::Rect right);
  static float GetAvgValue(const float* values, int count);
  template <size_t N>
  static float GetAvgValue(const std::array<float, N>& a) {
    return GetAvgValue(a.data(), static_cast<int>(N));
  }
  template <size_t N>
  static void FillArrayWithValue(std::array<float, N>& a, float v) {
    a.fill(v);
  }

  void on_start() override;
  void on_physics_step() override;
  void on_gui(pf::Gui& gui) override;

 private:
  struct Axis {
    float& current;
    float& smooth;
    float& velocity;
    std::array<float, 5>& history;
    float offset;
    float max;
  };
  Axis axis_x();
  Axis axis_y();
  // GUI pixel -> matrix space; false while the matrix has no inverse.
  bool map_pointer(pf::Vec2 gui_px);
  void begin_drag();
  void drag();
  void release_axis(Axis a);
  void release();
  void tap();
  void record_sample();
  void mouse_path();
  void touch_path();
  void ease();
};
