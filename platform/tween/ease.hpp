// Easing curves for tweens: the usual in/out/in-out families plus spring and punch, looked up by
// the names the game's content writes ("easeOutExpo", "spring", ...), ignoring case.
#pragma once

#include <optional>
#include <string_view>

namespace pf::tween {

// The order is part of the interface: content may pass an Ease as a whole number.
enum class Ease {
  Linear,
  Spring,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBounce,
  OutBounce,
  InOutBounce,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  Punch,
};

inline constexpr Ease k_default_ease = Ease::OutExpo;
inline constexpr int k_ease_count = static_cast<int>(Ease::Punch) + 1;

// Progress t in [0, 1] (clamped) shaped by the curve. Every curve starts at 0 and ends at 1
// except punch, which kicks out towards 1 and rings back down to 0; back, elastic and spring
// overshoot on the way.
float evaluate(Ease ease, float t);

// The punch curve: 0 at both ends, a first peak of about 1 early on, then a fast ring-down.
float punch(float t);

// The ease of that name ("easeInOutBack", "SPRING"...), or nullopt for a name we don't know.
std::optional<Ease> find_ease(std::string_view name);
// Like find_ease, but a name we don't know gives the default ease (easeOutExpo).
Ease ease_from_name(std::string_view name);
// The ease as content writes it: "linear", "spring", "punch", "easeInQuad", ...
std::string_view name_of(Ease ease);

}  // namespace pf::tween
