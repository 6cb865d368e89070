// Easing curves from the classic closed forms, each on t in [0, 1].
#include "platform/tween/ease.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "platform/math/scalar.hpp"
#include "platform/tween/params.hpp"

namespace pf::tween {

namespace {

// evaluate() clamps progress to [0, 1] and picks a curve by enum value; the polynomial families
// share the power helpers, and the rest use a helper of their own or a formula in the switch. The
// curves run from 0 to 1, except punch, which comes back to 0. Back, elastic, spring and punch
// leave that range on the way. A separate table maps enum values to names and back.
constexpr float k_back = 1.70158f;  // about a 10% overshoot
// Each half of the in-out curve is drawn at half height, so it needs a larger constant for the
// same overshoot: with about 2.595 the full-size dip is about -0.2, which halves to -0.1.
constexpr float k_back_in_out = k_back * 1.525f;

float power_in(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}
// The in curve turned half a turn: for n = 2 and t = 0.25 this is 1 - 0.75 * 0.75 = 0.4375.
float power_out(float t, int n) {
  return 1 - power_in(1 - t, n);
}
// Both branches give 0.5 at the midpoint, so the halves join without a jump.
float power_in_out(float t, int n) {
  if (t < 0.5f) return power_in(2 * t, n) * 0.5f;
  return 1 - power_in(2 - 2 * t, n) * 0.5f;
}

float bounce_out(float t) {
  // Four parabolic hops, each lower than the one before.
  constexpr float k = 7.5625f;
  // k is w squared, so the first hop reaches exactly 1 at t = 1 / w. The offsets below are the hop
  // centres and the added constants their low points: the second hop is 0.5 / w wide on either
  // side, giving 0.25 + 0.75 = 1 at its edges.
  constexpr float w = 2.75f;
  if (t < 1 / w) return k * t * t;
  if (t < 2 / w) {
    t -= 1.5f / w;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / w) {
    t -= 2.25f / w;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / w;
  return k * t * t + 0.984375f;
}

float elastic(Ease e, float t) {
  // The ends are returned outright because the formulas miss some of them: InElastic at 0 would
  // give about -0.0005 and OutElastic at 1 about 1.0005.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr float c3 = 2 * k_pi / 3;
  constexpr float c45 = 2 * k_pi / 4.5f;
  switch (e) {
    case Ease::InElastic:
      return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * c3);
    case Ease::OutElastic:
      return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * c3) + 1;
    default:
      // At t = 0.5 the sine's argument is -1.125 * c45, or -pi / 2, so both halves give 0.5 there.
      if (t < 0.5f) return -0.5f * std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * c45);
      return 0.5f * std::exp2(10 - 20 * t) * std::sin((20 * t - 11.125f) * c45) + 1;
  }
}

float expo(Ease e, float t) {
  // Without these two lines InExpo would start at 2^-10, about 0.001, and OutExpo would stop at
  // about 0.999.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (e) {
    case Ease::InExpo:
      return std::exp2(10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::exp2(-10 * t);
    default:
      return t < 0.5f ? 0.5f * std::exp2(20 * t - 10) : 1 - 0.5f * std::exp2(10 - 20 * t);
  }
}

// Oscillates about 1 with a decaying swing and lands on 1 exactly: the (1 - t) factor pulls
// the last of the swing in so a spring tween ends where it was sent.
float spring(float t) {
  // At t = 0.4 the cosine is -1, so the value is about 1 + 0.202 * 0.6 = 1.12, past the target.
  return 1 - std::exp(-4 * t) * std::cos(2.5f * k_pi * t) * (1 - t);
}

constexpr std::array<std::pair<Ease, std::string_view>, k_ease_count> k_names{{
    {Ease::Linear, "linear"},
    {Ease::Spring, "spring"},
    {Ease::InQuad, "easeInQuad"},
    {Ease::OutQuad, "easeOutQuad"},
    {Ease::InOutQuad, "easeInOutQuad"},
    {Ease::InCubic, "easeInCubic"},
    {Ease::OutCubic, "easeOutCubic"},
    {Ease::InOutCubic, "easeInOutCubic"},
    {Ease::InQuart, "easeInQuart"},
    {Ease::OutQuart, "easeOutQuart"},
    {Ease::InOutQuart, "easeInOutQuart"},
    {Ease::InQuint, "easeInQuint"},
    {Ease::OutQuint, "easeOutQuint"},
    {Ease::InOutQuint, "easeInOutQuint"},
    {Ease::InSine, "easeInSine"},
    {Ease::OutSine, "easeOutSine"},
    {Ease::InOutSine, "easeInOutSine"},
    {Ease::InExpo, "easeInExpo"},
    {Ease::OutExpo, "easeOutExpo"},
    {Ease::InOutExpo, "easeInOutExpo"},
    {Ease::InCirc, "easeInCirc"},
    {Ease::OutCirc, "easeOutCirc"},
    {Ease::InOutCirc, "easeInOutCirc"},
    {Ease::InBounce, "easeInBounce"},
    {Ease::OutBounce, "easeOutBounce"},
    {Ease::InOutBounce, "easeInOutBounce"},
    {Ease::InBack, "easeInBack"},
    {Ease::OutBack, "easeOutBack"},
    {Ease::InOutBack, "easeInOutBack"},
    {Ease::InElastic, "easeInElastic"},
    {Ease::OutElastic, "easeOutElastic"},
    {Ease::InOutElastic, "easeInOutElastic"},
    {Ease::Punch, "punch"},
}};
// A missing entry is caught too: the array's unfilled tail holds enum value 0, which does not
// match its index.
static_assert(
    [] {
      for (size_t i = 0; i < k_names.size(); ++i)
        if (static_cast<size_t>(k_names[i].first) != i) return false;
      return true;
    }(),
    "name_of indexes the table by the enum's value");

}  // namespace

float punch(float t) {
  // Callers can reach this without evaluate()'s clamp, and at t = 1 the formula would still leave
  // about 0.001.
  if (t <= 0 || t >= 1) return 0;
  // 2^-10t * sin(2 pi t / 0.3) peaks at about 0.627; the factor lifts that first kick to ~1.
  constexpr float k_lift = 1.6f;
  return k_lift * std::exp2(-10 * t) * std::sin(2 * k_pi * t / 0.3f);
}

float evaluate(Ease ease, float t) {
  // The circle curves rely on this: t = 1.1 would take the square root of 1 - 1.21, a negative
  // number.
  t = clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Spring:
      return spring(t);
    case Ease::InQuad:
      return power_in(t, 2);
    case Ease::OutQuad:
      return power_out(t, 2);
    case Ease::InOutQuad:
      return power_in_out(t, 2);
    case Ease::InCubic:
      return power_in(t, 3);
    case Ease::OutCubic:
      return power_out(t, 3);
    case Ease::InOutCubic:
      return power_in_out(t, 3);
    case Ease::InQuart:
      return power_in(t, 4);
    case Ease::OutQuart:
      return power_out(t, 4);
    case Ease::InOutQuart:
      return power_in_out(t, 4);
    case Ease::InQuint:
      return power_in(t, 5);
    case Ease::OutQuint:
      return power_out(t, 5);
    case Ease::InOutQuint:
      return power_in_out(t, 5);
    case Ease::InSine:
      return 1 - std::cos(t * k_pi * 0.5f);
    case Ease::OutSine:
      return std::sin(t * k_pi * 0.5f);
    case Ease::InOutSine:
      return 0.5f * (1 - std::cos(t * k_pi));
    case Ease::InExpo:
    case Ease::OutExpo:
    case Ease::InOutExpo:
      return expo(ease, t);
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      if (t < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * t * t));
      return 0.5f * (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1);
    case Ease::InBounce:
      return 1 - bounce_out(1 - t);
    case Ease::OutBounce:
      return bounce_out(t);
    case Ease::InOutBounce:
      return t < 0.5f ? 0.5f * (1 - bounce_out(1 - 2 * t)) : 0.5f * (1 + bounce_out(2 * t - 1));
    case Ease::InBack:
      return (k_back + 1) * t * t * t - k_back * t * t;
    case Ease::OutBack: {
      const float u = t - 1;
      // u runs from -1 to 0, so the start is 1 - (k_back + 1) + k_back = 0 and the end is 1.
      return 1 + (k_back + 1) * u * u * u + k_back * u * u;
    }
    case Ease::InOutBack: {
      constexpr float c = k_back_in_out;
      if (t < 0.5f) return 0.5f * (4 * t * t * ((c + 1) * 2 * t - c));
      const float u = 2 * t - 2;
      return 0.5f * (u * u * ((c + 1) * u + c) + 2);
    }
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
      return elastic(ease, t);
    case Ease::Punch:
      return punch(t);
  }
  // Reached only by a value that matches no case, such as an out-of-range cast, which then acts as
  // linear.
  return t;
}

std::optional<Ease> find_ease(std::string_view name) {
  for (const auto& [ease, text] : k_names)
    if (equal_ignoring_case(text, name)) return ease;
  return std::nullopt;
}

Ease ease_from_name(std::string_view name) {
  return find_ease(name).value_or(k_default_ease);
}

std::string_view name_of(Ease ease) {
  const int i = static_cast<int>(ease);
  // k_default_ease has to be in range itself, or this call would never stop recursing.
  if (i < 0 || i >= k_ease_count) return name_of(k_default_ease);
  return k_names[static_cast<size_t>(i)].second;
}

}  // namespace pf::tween
