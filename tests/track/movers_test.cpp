// The endless movers: the clock each one runs on, the step fixed at the first frame, the
// tween chains and swings, the gated pendulums, the scrolling textures and the gear letting go
// of carried bodies.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/carrying.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/math/scalar.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "platform/tween/tween.hpp"
#include "tests/track/track_fixture.hpp"
#include "track/clock_movers.hpp"
#include "track/frame_movers.hpp"
#include "track/loopmove.hpp"
#include "track/pendulum_trigger.hpp"
#include "track/texture_movers.hpp"
#include "track/tween_movers.hpp"

namespace {

using pf::Ref;
using pf::SceneObject;
using pf::Vec3;
using track_test::TrackTest;

// What a mover changes, as numbers: position, Euler angles and main texture offset.
std::vector<float> pose_of(const SceneObject& o) {
  const Vec3 p = o.transform().position();
  const pf::Quat q = o.transform().rotation();
  std::vector<float> v{p.x, p.y, p.z, q.x, q.y, q.z, q.w};
  if (const auto* r = o.get<pf::Renderer>())
    if (const pf::Material* m = r->drawn_material(0)) {
      v.push_back(m->main_texture_offset().x);
      v.push_back(m->main_texture_offset().y);
    }
  return v;
}

bool same(const std::vector<float>& a, const std::vector<float>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::fabs(a[i] - b[i]) > 1e-5f) return false;
  return true;
}

SceneObject& textured(SceneObject& o) {
  o.add<pf::SpriteRenderer>().set_shared_material(0, pf::make_material("Water", {1, 1, 1, 1}));
  return o;
}

enum class Clock {
  Since_start,  // scaled seconds since the engine started: frozen at time scale 0
  Own_scaled,   // scaled time from its own start (tweens, frame times): frozen at time scale 0
  Per_frame,    // a step each frame: goes on at time scale 0
};

struct MoverCase {
  const char* name;
  Clock clock;
  std::function<void(SceneObject&)> add;
};

const std::vector<MoverCase>& mover_cases() {
  static const std::vector<MoverCase> cases{
      {"Pend", Clock::Since_start,
       [](SceneObject& o) {
         o.add<Pend>().Angles = {0, 0, 1};
       }},
      {"pingPongMove", Clock::Since_start,
       [](SceneObject& o) {
         o.add<pingPongMove>().endPos = {4, 0, 0};
       }},
      {"pingpongrot", Clock::Since_start,
       [](SceneObject& o) {
         o.add<pingpongrot>().endPos = {0, 0, 30};
       }},
      {"Boat", Clock::Since_start, [](SceneObject& o) { o.add<Boat>(); }},
      {"Forscrolling", Clock::Since_start,
       [](SceneObject& o) { textured(o).add<Forscrolling>().speed = 0.5f; }},
      {"MaterialMover", Clock::Own_scaled,
       [](SceneObject& o) { textured(o).add<MaterialMover>(); }},
      {"AnimObject rotation", Clock::Own_scaled,
       [](SceneObject& o) {
         auto& a = o.add<AnimObject>();
         a.direction = AnimObject::Direction::z;
         a.Value = 30;
         a._time = 1;
       }},
      {"AnimObject movement", Clock::Own_scaled,
       [](SceneObject& o) {
         auto& a = o.add<AnimObject>();
         a._animationType = AnimObject::AnimType::movement;
         a._easeType = AnimObject::easeType::easeInOutSine;
         a.Value = 2;
         a._time = 1;
       }},
      {"RopeJarAnimScript swing", Clock::Own_scaled,
       [](SceneObject& o) { o.add<RopeJarAnimScript>().axis = "z"; }},
      {"RopeJarAnimScript slide", Clock::Own_scaled,
       [](SceneObject& o) {
         auto& r = o.add<RopeJarAnimScript>();
         r.ismoveto = true;
         r.moveaxis = "x";
         r.movefrom = 3;
         r.movetime = 1;
       }},
      {"Rotateobj spin", Clock::Own_scaled,
       [](SceneObject& o) {
         auto& r = o.add<Rotateobj>();
         r.Isrotate = true;
         r.Value = 1;
         r.Timetofinish = 2;
       }},
      {"Rotateobj swing", Clock::Own_scaled,
       [](SceneObject& o) {
         auto& r = o.add<Rotateobj>();
         r.Value = 45;
         r.Timetofinish = 1;
       }},
      {"Ping", Clock::Own_scaled, [](SceneObject& o) { o.add<Ping>(); }},
      {"Rotate", Clock::Per_frame, [](SceneObject& o) { o.add<Rotate>(); }},
      {"objectRotation", Clock::Per_frame,
       [](SceneObject& o) { o.add<objectRotation>().Y_axsis = 2; }},
      {"rotateComponent", Clock::Per_frame,
       [](SceneObject& o) {
         auto& r = o.add<rotateComponent>();
         r.zz = 90;
         r.speed = 1;
       }},
      {"gearrotate", Clock::Per_frame,
       [](SceneObject& o) {
         auto& g = o.add<gearrotate>();
         g.dirZ = g.dirX = true;
         g.speed = 3;
       }},
      {"MovingTrain", Clock::Per_frame,
       [](SceneObject& o) {
         o.add<MovingTrain>().val = {0.1f, 0, 0};
       }},
  };
  return cases;
}

class MoversTest : public TrackTest {
 protected:
  SceneObject& mover(const MoverCase& c, const char* name) {
    Ref<SceneObject> o = SceneObject::create(name);
    o->transform().set_position({1, 2, 0});
    c.add(*o);
    return *o;
  }
};

TEST_F(MoversTest, EachMoverRunsOnItsClock) {
  for (const MoverCase& c : mover_cases()) {
    SCOPED_TRACE(c.name);
    pf::time::set_scale(1);
    SceneObject& early = mover(c, "Early");
    frames(30);
    // One made half a second later: a clock mover is already where the first one is.
    SceneObject& late = mover(c, "Late");
    frames(20);
    const std::vector<float> moving = pose_of(early);
    frames(7);
    EXPECT_FALSE(same(pose_of(early), moving)) << "it moves";
    EXPECT_EQ(same(pose_of(late), pose_of(early)), c.clock == Clock::Since_start)
        << "it follows the time since the start, not its own";
    pf::time::set_scale(0);
    frames(1);
    const std::vector<float> paused = pose_of(early);
    frames(20);
    EXPECT_EQ(same(pose_of(early), paused), c.clock != Clock::Per_frame)
        << "it holds while the game is paused, unless it steps per frame";
    SceneObject::destroy(early);
    SceneObject::destroy(late);
    frames(1);
  }
}

TEST_F(MoversTest, RotateComponentFixesItsStepAtTheFirstFrame) {
  Ref<SceneObject> o = SceneObject::create("Windmill");
  auto& r = o->add<rotateComponent>();
  r.xx = 90;
  r.speed = 1;
  engine.step_frame_real(20'000);  // a first frame of 0.02 s: 1.8 degrees a frame from then on
  EXPECT_NEAR(r.xx, 1.8f, 1e-5f);
  frames(9);  // at 1/60 s a frame, and on while paused
  pf::time::set_scale(0);
  frames(10);
  const Vec3 e = o->transform().local_euler();
  EXPECT_NEAR(e.x, 20 * 1.8f, 1e-3f);
}

float z_angle(const SceneObject& o) {
  return pf::delta_angle_deg(0, o.transform().local_euler().z);
}

TEST_F(MoversTest, RopeJarSwingsAndSlidesForEverThroughItsCompletionCalls) {
  Ref<SceneObject> jar = SceneObject::create("Jar");
  auto& swing = jar->add<RopeJarAnimScript>();
  swing.axis = "z";
  swing.time = 1;
  Ref<SceneObject> weight = SceneObject::create("Weight");
  auto& slide = weight->add<RopeJarAnimScript>();
  slide.ismoveto = true;
  slide.moveaxis = "x";
  slide.movefrom = 2;
  slide.moveto = 6;
  slide.movetime = 1;
  // The first leg counts from the frame after the first one; each next leg starts where the
  // last one ended. The weight rests one leg at its start before it slides.
  const struct {
    int frames;
    float jar_deg;
    float weight_x;
  } k_legs[] = {{61, -80, 2}, {60, 80, 2}, {60, -80, 6}, {60, 80, 2}, {60, -80, 6}, {60, 80, 2}};
  float lowest = 0, highest = 0;
  for (const auto& leg : k_legs) {
    for (int i = 0; i < leg.frames; ++i) {
      frames(1);
      lowest = std::min(lowest, z_angle(*jar));
      highest = std::max(highest, z_angle(*jar));
    }
    EXPECT_NEAR(z_angle(*jar), leg.jar_deg, 0.5f);
    EXPECT_NEAR(weight->transform().position().x, leg.weight_x, 0.05f);
  }
  EXPECT_NEAR(lowest, -80, 0.5f);
  EXPECT_NEAR(highest, 80, 0.5f);
}

TEST_F(MoversTest, RotateobjSwingsBetweenItsTwoAnglesThroughZeroEachSwingTakingOver) {
  Ref<SceneObject> o = SceneObject::create("Swing");
  auto& r = o->add<Rotateobj>();
  r.Value = 120;  // wider than a right angle: the short way round would swing through 180
  r.Timetofinish = 1;
  float lowest = 0, highest = 0;
  bool near_back = false;
  auto run = [&](double until) {
    while (pf::time::now() + 1e-9 < until) {
      frames(1);
      const float a = z_angle(*o);
      lowest = std::min(lowest, a);
      highest = std::max(highest, a);
      near_back = near_back || std::fabs(a) > 150;
      EXPECT_TRUE(pf::tween::is_tweening(*o, pf::tween::Kind::Rotate));
    }
  };
  // Out to +120 in a second, bouncing back a quarter second until the swing to -120 takes
  // over, and so on.
  run(1.2);
  EXPECT_GT(z_angle(*o), 90);
  run(2.2);
  EXPECT_LT(z_angle(*o), -90);
  run(3.4);
  EXPECT_GT(z_angle(*o), 90);
  run(4.7);  // each half of the cycle is the swing's time and a quarter second
  EXPECT_LT(z_angle(*o), -90);
  EXPECT_NEAR(lowest, -120, 0.5f);
  EXPECT_NEAR(highest, 120, 0.5f);
  EXPECT_FALSE(near_back) << "it swings through 0, never round the back";
}

TEST_F(MoversTest, GatedPendulumsWaitForOneSwitchThenAllSwing) {
  Ref<SceneObject> gate = SceneObject::create("PendulumSwitch");
  gate->add<pf::BoxCollider3D>(Vec3{2, 0.5f, 2});
  gate->add<pendulumTrigger>();
  std::vector<Pend*> pends;
  for (int i = 0; i < 3; ++i) {
    Ref<SceneObject> p = SceneObject::create("Pendulum");
    auto& pend = p->add<Pend>();
    pend.Angles = {0, 0, 1};
    if (i < 2) pend.pendTrigger = gate;
    pends.push_back(&pend);
  }
  auto still = [](const Pend& p) {
    return pf::angle_deg(p.transform().rotation(), pf::Quat{}) < 1e-4f;
  };
  frames(60);
  EXPECT_TRUE(still(*pends[0]));
  EXPECT_TRUE(still(*pends[1]));
  EXPECT_FALSE(still(*pends[2])) << "without a switch it swings from the start";
  // A trial wheel drops onto the switch.
  Ref<SceneObject> wheel = SceneObject::create("front wheel");
  wheel->transform().set_position({0, 1.5f, 0});
  wheel->add<pf::SphereCollider3D>(0.4f);
  wheel->add<pf::Body3D>().set_mass(10);
  run_until(3);
  EXPECT_TRUE(pendulumTrigger::canMovePend);
  EXPECT_FALSE(still(*pends[0]));
  EXPECT_FALSE(still(*pends[1]));
  // Both swing the same swing: 40 degrees either side, 2 pi / 1.5 s a period.
  const float want = (std::sin(pf::time::now() * 1.5) + 1) / 2;
  const pf::Quat q = pf::nlerp(pf::angle_axis(-40, {0, 0, 1}), pf::angle_axis(40, {0, 0, 1}), want);
  EXPECT_LT(pf::angle_deg(pends[0]->transform().rotation(), q), 0.01f);
  EXPECT_LT(pf::angle_deg(pends[1]->transform().rotation(), q), 0.01f);
}

TEST_F(MoversTest, ABoatStaysWithinItsBobAndRollsThreeDegrees) {
  Ref<SceneObject> boat = SceneObject::create("Boat");
  boat->transform().set_position({5, -1, 0});
  boat->add<Boat>();
  float low = 0, high = -10, roll = 0;
  for (int i = 0; i < 600; ++i) {
    frames(1);
    const float y = boat->transform().position().y;
    low = std::min(low, y);
    high = std::max(high, y);
    roll = std::max(roll, std::fabs(z_angle(*boat)));
    EXPECT_EQ(boat->transform().position().x, 5);
  }
  EXPECT_NEAR(low, -1.2f, 0.005f);
  EXPECT_NEAR(high, -0.8f, 0.005f);
  EXPECT_NEAR(roll, 3, 0.01f);
}

// Boats on one wave speed share their phase in a frame; each boat still bobs on its own speed.
TEST_F(MoversTest, BoatsOnDifferentWaveSpeedsEachBobOnTheirOwn) {
  const float speeds[] = {1, 2, 1};
  std::vector<Ref<SceneObject>> boats;
  for (float speed : speeds) {
    boats.push_back(SceneObject::create("Boat"));
    boats.back()->add<Boat>().waveSpeed = speed;
  }
  for (int i = 0; i < 30; ++i) {
    frames(1);
    for (size_t b = 0; b < boats.size(); ++b) {
      const double phase = pf::time::now() * static_cast<double>(speeds[b]);
      EXPECT_EQ(boats[b]->transform().position().y, 0.2f * static_cast<float>(std::sin(phase)))
          << b;
    }
  }
}

TEST_F(MoversTest, MaterialMoverScrollsItsNamedTextureOnlyWhileItsRendererIsOn) {
  Ref<SceneObject> water = SceneObject::create("Water");
  textured(*water);
  auto& mover = water->add<MaterialMover>();
  mover.uvAnimationRate = {0.5f, -0.25f};
  Ref<SceneObject> sign = SceneObject::create("Sign");
  textured(*sign);
  auto& other = sign->add<MaterialMover>();
  other.textureName = "_DetailTex";
  frames(60);
  auto* r = water->get<pf::Renderer>();
  const pf::Vec2 main = r->drawn_material(0)->main_texture_offset();
  EXPECT_NEAR(main.x, 0.5f, 1e-4f);
  EXPECT_NEAR(main.y, -0.25f, 1e-4f);
  const pf::Material* sm = sign->get<pf::Renderer>()->drawn_material(0);
  EXPECT_EQ(sm->main_texture_offset().x, 0);
  EXPECT_NEAR(sm->texture_offset("_DetailTex").x, 1, 1e-4f);
  // Switched off, the renderer keeps its offset while the count goes on.
  r->set_enabled(false);
  frames(60);
  EXPECT_NEAR(r->drawn_material(0)->main_texture_offset().x, 0.5f, 1e-4f);
  r->set_enabled(true);
  frames(1);
  EXPECT_NEAR(r->drawn_material(0)->main_texture_offset().x, 0.5f + 61 * 0.5f / 60, 1e-3f);
}

// A bike of two parts: a frame tagged "Player" under its root, as the trial bike is built.
struct PlayerBike {
  Ref<SceneObject> root, frame;
};

PlayerBike player_bike(Vec3 at) {
  PlayerBike b;
  b.root = SceneObject::create("TrialBike");
  b.frame = SceneObject::create("body", &b.root->transform());
  b.frame->set_tag("Player");
  b.frame->transform().set_position(at);
  b.frame->add<pf::BoxCollider3D>(Vec3{1, 0.4f, 0.6f});
  b.frame->add<pf::Body3D>().set_mass(20);
  return b;
}

TEST_F(MoversTest, AGearLetsGoOfABodyOnlyBackToWhereItBelonged) {
  // One bike rests on a gear; another rides a lift and then a gear. Both leave by a shove.
  Ref<SceneObject> gear = SceneObject::create("Gear");
  gear->add<pf::BoxCollider3D>(Vec3{3, 0.5f, 2});
  gear->add<gearrotate>();
  PlayerBike resting = player_bike({0, 0.5f, 0});
  Ref<SceneObject> lift_base = SceneObject::create("LiftBase");
  lift_base->transform().set_position({20, 0, 0});
  Ref<SceneObject> lift = SceneObject::create("Lift", &lift_base->transform());
  lift->transform().set_position({20, 0, 0});
  lift->add<pf::BoxCollider3D>(Vec3{3, 0.5f, 2});
  lift->add<Loopmove>();
  // A gear set in the lift's deck, level with it.
  Ref<SceneObject> gear2 = SceneObject::create("Gear2", &lift->transform());
  gear2->transform().set_position({20, 0, 0});
  gear2->add<pf::BoxCollider3D>(Vec3{3, 0.5f, 1});
  gear2->add<gearrotate>();
  PlayerBike carried = player_bike({20, 0.5f, 0});
  run_until(1);
  EXPECT_EQ(resting.frame->transform().parent(), &resting.root->transform());
  EXPECT_EQ(carried.frame->transform().parent(), &lift_base->transform()) << "the lift carries it";
  for (PlayerBike* b : {&resting, &carried}) b->frame->get<pf::Body3D>()->set_velocity({0, 12, 0});
  run_until(2.5);
  for (PlayerBike* b : {&resting, &carried}) {
    EXPECT_EQ(b->frame->transform().parent(), &b->root->transform())
        << "the frame stays in its bike";
    EXPECT_FALSE(pf::is_carried(b->frame->transform()));
  }
}

}  // namespace
