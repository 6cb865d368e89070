// Easing curves, ease and loop names, parameter tables and the path curve.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/ease.hpp"
#include "platform/tween/params.hpp"
#include "platform/tween/path.hpp"

namespace pf::tween {
namespace {

// Each row ties a name, an enum value and two sampled points together, and every row must also run
// from 0 to 1. Punch ends at 0, so it cannot be a row here and has a test of its own.
TEST(Ease, CurvesHitTheirKnownValues) {
  struct Case {
    const char* name;  // as content writes it
    Ease ease;
    float at_half;
    // Most in-out curves pass through 0.5 at the middle, so only this sample tells them apart:
    // 0.125 for the quadratic one, 0.0625 for the cubic.
    float at_quarter;
  };
  // An out curve is its in curve turned about the centre, 1 - in(1 - t): easeOutQuad at 0.25 is 1
  // - 0.75 * 0.75 = 0.4375. Spring, back and elastic rows leave the range 0 to 1 on the way, so
  // results must not be clamped.
  const Case cases[] = {
      {"linear", Ease::Linear, 0.5f, 0.25f},
      {"spring", Ease::Spring, 1.0478f, 1.1056f},
      {"easeInQuad", Ease::InQuad, 0.25f, 0.0625f},
      {"easeOutQuad", Ease::OutQuad, 0.75f, 0.4375f},
      {"easeInOutQuad", Ease::InOutQuad, 0.5f, 0.125f},
      {"easeInCubic", Ease::InCubic, 0.125f, 0.015625f},
      {"easeOutCubic", Ease::OutCubic, 0.875f, 0.578125f},
      {"easeInOutCubic", Ease::InOutCubic, 0.5f, 0.0625f},
      {"easeInQuart", Ease::InQuart, 0.0625f, 0.00390625f},
      {"easeOutQuart", Ease::OutQuart, 0.9375f, 0.68359375f},
      {"easeInOutQuart", Ease::InOutQuart, 0.5f, 0.03125f},
      {"easeInQuint", Ease::InQuint, 0.03125f, 0.0009765625f},
      {"easeOutQuint", Ease::OutQuint, 0.96875f, 0.7626953f},
      {"easeInOutQuint", Ease::InOutQuint, 0.5f, 0.015625f},
      {"easeInSine", Ease::InSine, 0.2928932f, 0.0761205f},
      {"easeOutSine", Ease::OutSine, 0.7071068f, 0.3826834f},
      {"easeInOutSine", Ease::InOutSine, 0.5f, 0.1464466f},
      {"easeInExpo", Ease::InExpo, 0.03125f, 0.0055243f},
      {"easeOutExpo", Ease::OutExpo, 0.96875f, 0.8232233f},
      {"easeInOutExpo", Ease::InOutExpo, 0.5f, 0.015625f},
      {"easeInCirc", Ease::InCirc, 0.1339746f, 0.0317542f},
      {"easeOutCirc", Ease::OutCirc, 0.8660254f, 0.6614378f},
      {"easeInOutCirc", Ease::InOutCirc, 0.5f, 0.0669873f},
      {"easeInBounce", Ease::InBounce, 0.234375f, 0.0273438f},
      {"easeOutBounce", Ease::OutBounce, 0.765625f, 0.4726563f},
      {"easeInOutBounce", Ease::InOutBounce, 0.5f, 0.1171875f},
      {"easeInBack", Ease::InBack, -0.0876975f, -0.0641365f},
      {"easeOutBack", Ease::OutBack, 1.0876975f, 0.8174097f},
      {"easeInOutBack", Ease::InOutBack, 0.5f, -0.0996818f},
      {"easeInElastic", Ease::InElastic, -0.015625f, -0.0055243f},
      {"easeOutElastic", Ease::OutElastic, 1.015625f, 0.9116117f},
      {"easeInOutElastic", Ease::InOutElastic, 0.5f, 0.0119694f},
  };
  for (const Case& c : cases) {
    // The tolerance is tight enough to demand a true zero: a bare 2^(10(t - 1)) for easeInExpo
    // would start at about 0.00098 and fail.
    EXPECT_NEAR(evaluate(c.ease, 0), 0, 1e-6f) << c.name;
    EXPECT_NEAR(evaluate(c.ease, 1), 1, 1e-6f) << c.name;
    EXPECT_NEAR(evaluate(c.ease, 0.5f), c.at_half, 1e-4f) << c.name;
    EXPECT_NEAR(evaluate(c.ease, 0.25f), c.at_quarter, 1e-4f) << c.name;
    // The lookup gives an optional, and an empty one never equals an ease, so a name missing from
    // the lookup fails here.
    EXPECT_EQ(find_ease(c.name), c.ease) << c.name;
    EXPECT_EQ(name_of(c.ease), c.name);
  }
}

TEST(Ease, PunchKicksOutAndSettlesAtZero) {
  EXPECT_EQ(evaluate(Ease::Punch, 0), 0);
  EXPECT_EQ(evaluate(Ease::Punch, 1), 0);
  float peak = 0;
  // The samples are 0.01 apart and can miss the exact top, hence the looser tolerance on the peak
  // below.
  for (int i = 0; i <= 100; ++i) peak = std::fmax(peak, punch(i / 100.0f));
  EXPECT_NEAR(peak, 1, 0.02f);
  EXPECT_LT(std::fabs(punch(0.9f)), 0.01f);  // rung down long before the end
}

TEST(Ease, NamesIgnoreCaseAndUnknownNamesGiveTheDefault) {
  EXPECT_EQ(ease_from_name("EASEINOUTBACK"), Ease::InOutBack);
  EXPECT_EQ(ease_from_name("Spring"), Ease::Spring);
  EXPECT_EQ(ease_from_name("easeOutElasticPelodra"), Ease::OutExpo);
  EXPECT_EQ(ease_from_name(""), Ease::OutExpo);
  // Unlike ease_from_name, which falls back to OutExpo, find_ease lets the caller see that the
  // name is unknown.
  EXPECT_EQ(find_ease("easeOutElasticPelodra"), std::nullopt);
  // Out-of-range input is clamped, so overshooting callers still land on the ends.
  EXPECT_EQ(evaluate(Ease::InQuad, -1), 0);
  // Without the clamp the square would give 4 here, and 1 for the -1 above.
  EXPECT_EQ(evaluate(Ease::InQuad, 2), 1);
}

TEST(Params, KeysIgnoreCaseAndNumbersMayBeWholeOrDouble) {
  const Args a{{"Time", 2},
               {"DELAY", 0.5},
               {"easeType", "SPRING"},
               {"LoopType", "pingPong"},
               {"IsLocal", true},
               {"position", Vec3{1, 2, 3}},
               {"time", 3.5}};  // a key given twice: the later counts
  EXPECT_EQ(a.number("time"), 3.5f);
  EXPECT_EQ(a.number("delay"), 0.5f);
  EXPECT_EQ(a.ease(), Ease::Spring);
  EXPECT_EQ(a.loop_type(), LoopType::PingPong);
  EXPECT_EQ(a.flag("islocal"), true);
  EXPECT_EQ(a.vec3("POSITION"), (Vec3{1, 2, 3}));
  EXPECT_EQ((Args{{"x", 4}}.number("x")), (Args{{"x", 4.0}}.number("x")));
  // Wrong kinds of value read as missing rather than as something made up.
  EXPECT_EQ(a.number("islocal"), std::nullopt);
  // A number is not read as a truth value: 3.5 gives no flag at all, rather than true.
  EXPECT_EQ(a.flag("time"), std::nullopt);
  EXPECT_EQ((Args{{"oncomplete", "Done"}}.text("OnComplete")), "Done");
}

TEST(Params, EaseAndLoopTypeByValueAndDefaults) {
  EXPECT_EQ(Args{}.ease(), Ease::OutExpo);
  EXPECT_EQ(Args{}.loop_type(), LoopType::None);
  EXPECT_EQ((Args{{"easetype", Ease::InBounce}}.ease()), Ease::InBounce);
  // A whole number is accepted as an ease only if it names one; 999 falls back to the default.
  EXPECT_EQ((Args{{"easetype", 999}}.ease()), Ease::OutExpo);
  EXPECT_EQ((Args{{"looptype", LoopType::Loop}}.loop_type()), LoopType::Loop);
  EXPECT_EQ((Args{{"looptype", "LOOP"}}.loop_type()), LoopType::Loop);
  EXPECT_EQ((Args{{"looptype", "sometimes"}}.loop_type()), LoopType::None);
  Args built;
  built.set("EaseType", "linear").set("easetype", "easeInQuad");  // set replaces any spelling
  // One entry left means the second set overwrote the first despite the other spelling, instead of
  // adding a later duplicate.
  EXPECT_EQ(built.entries().size(), 1u);
  EXPECT_EQ(built.ease(), Ease::InQuad);
}

TEST(PathCurve, PassesThroughItsNodesAtAnEvenSpeed) {
  // Unevenly spaced nodes on a line: progress still counts distance.
  const PathCurve line({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}});
  EXPECT_NEAR(line.length(), 4, 1e-3f);
  // A quarter of the length 4 is x = 1, the middle node; progress counted by nodes would reach it
  // only at 0.5.
  EXPECT_NEAR(line.at(0.25f).x, 1, 1e-2f);
  EXPECT_NEAR(line.at(0.5f).x, 2, 1e-2f);
  EXPECT_EQ(line.at(1).x, 4);
  // Progress past 1 stays on the last node and does not extrapolate.
  EXPECT_EQ(line.at(2).x, 4);

  // A corner: the curve goes through the middle node and bends smoothly on either side.
  const PathCurve corner({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
  float highest = 0;
  for (int i = 0; i <= 200; ++i) highest = std::fmax(highest, corner.at(i / 200.0f).y);
  // A top of 1 shows both that the curve reaches the middle node and that it does not swing above
  // it.
  EXPECT_NEAR(highest, 1, 1e-3f);
  EXPECT_NEAR(corner.at(0.5f).x, 1, 1e-3f);
  EXPECT_EQ(corner.at(0).x, 0);

  // A single node has no length to travel, so any progress must give that node; a path without
  // nodes gives the zero vector.
  EXPECT_EQ(PathCurve({{5, 6, 7}}).at(0.5f), (Vec3{5, 6, 7}));
  EXPECT_EQ(PathCurve().at(0.5f), Vec3{});
}

}  // namespace
}  // namespace pf::tween
