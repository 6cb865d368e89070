// Where text sits in its box: shared by UI texts, screen texts and the immediate-mode GUI.
#pragma once

namespace pf {

enum class TextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// Horizontal share of the box left of the text's anchor point: 0 (left), 0.5 or 1 (right).
constexpr float align_x(TextAlign a) {
  return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// Vertical share counted from the bottom: 1 (upper), 0.5 or 0 (lower).
constexpr float align_y(TextAlign a) {
  return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace pf
