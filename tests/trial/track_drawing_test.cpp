// The trial track as the chase camera draws it: the bike's wheels riding on a long piece of
// ground show over it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "content/content_dir.hpp"
#include "content/run.hpp"
#include "content/trial/trial_tuning.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/frame_drawer.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "tests/support/test_world.hpp"

namespace {

constexpr int k_w = 640, k_h = 360;

bool same(pf::Rgba8 px, pf::Color c) {
  auto near = [](uint8_t got, float want) { return std::abs(got - want * 255) <= 3; };
  return near(px.r, c.r) && near(px.g, c.g) && near(px.b, c.b);
}

// Whether the tyre of the wheel object `name` shows halfway down to its rim, below and to one
// side of the axle (clear of the fork and the swing arm; its spoke can hide only one side).
::testing::AssertionResult tyre_shows(const pf::Canvas& canvas, const char* name) {
  const pf::Ref<pf::SceneObject> wheel = pf::SceneObject::find(name);
  const pf::Camera* cam = pf::Camera::main();
  if (!wheel || !cam) return ::testing::AssertionFailure() << "no " << name << " or no camera";
  const pf::Color tyre = wheel->get<pf::MeshRenderer>()->drawn_material(0)->color;
  const pf::Vec3 at = wheel->transform().position();
  const pf::Vec3 c = cam->world_to_screen(at);
  const float r =
      cam->world_to_screen(at + pf::Vec3{0, content::trial_tuning::k_wheel_radius, 0}).y - c.y;
  std::string seen;
  for (float side : {-1.0f, 1.0f}) {
    const pf::Rgba8 px = canvas.pixel(static_cast<int>(std::lround(c.x + side * 0.4f * r)),
                                      static_cast<int>(std::lround(c.y - 0.4f * r)));
    if (same(px, tyre)) return ::testing::AssertionSuccess();
    seen += " (" + std::to_string(px.r) + ", " + std::to_string(px.g) + ", " +
            std::to_string(px.b) + ")";
  }
  return ::testing::AssertionFailure() << name << " hidden: seen" << seen;
}

using TrialTrackDrawing = pf::test::TestWorld;

// LEVEL7 starts on a piece 60 m long; its solution rides from the start. The bike's parts sit
// within a hair of the ride's plane, either side of it, so an order that gives the piece the
// plane's depth shows one wheel and hides the other.
TEST_F(TrialTrackDrawing, BothWheelsShowOverALongPieceNearItsStart) {
  engine.system<pf::Input>().set_screen_size(k_w, k_h);
  std::string error;
  auto script = pf::InputScript::load(content::content_dir() / "trial" / "7.solution", &error);
  ASSERT_TRUE(script) << error;
  content::RunOptions run;
  run.scene = "LEVEL7";
  run.script = std::move(*script);
  ASSERT_TRUE(content::start_run(engine, run, &error)) << error;
  pf::Canvas canvas(k_w, k_h);
  for (double t : {0.6, 1.6}) {
    SCOPED_TRACE("at " + std::to_string(t) + " s");
    while (pf::time::now() < t) engine.step_frame();
    engine.system<pf::FrameDrawer>().draw_frame(canvas);
    EXPECT_TRUE(tyre_shows(canvas, "meshRearWheel"));
    EXPECT_TRUE(tyre_shows(canvas, "front tyre"));
  }
}

}  // namespace
