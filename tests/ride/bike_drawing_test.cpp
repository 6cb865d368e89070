// The bike and rider as the frame shows them on a real ride of level 1: the bike in its
// catalogue colours with the rider in the outfit, and after a crash the ragdoll drawn as the
// same figure where the ragdoll lies.
#include <cmath>
#include <string>

#include "content/bike/bike_catalogue.hpp"
#include "content/run.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_script.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/frame_drawer.hpp"
#include "tests/ride/ride_fixture.hpp"

namespace {

constexpr int k_w = 640, k_h = 360;

class BikeDrawing : public ride_test::RideTest {
 protected:
  BikeDrawing() {
    engine.system<pf::Input>().set_screen_size(k_w, k_h);
    content::RunOptions level_one;
    level_one.level = 1;
    std::string error;
    EXPECT_TRUE(content::start_run(engine, level_one, &error)) << error;
    while (!RBike::obj) engine.step_frame();
  }
  void play(const std::string& script) {
    std::string error;
    engine.system<pf::Input>().play(*pf::InputScript::parse(script, &error));
  }
  // The drawn colour near a world point of the bike's plane: the pixel, or one beside it, that
  // is closest to `want` (a limb of the same colour may cover the exact pixel).
  pf::Color drawn_near(pf::Vec3 world, pf::Color want) {
    engine.system<pf::FrameDrawer>().draw_frame(canvas);
    const pf::Vec3 px = pf::Camera::main()->world_to_screen(world);
    pf::Color best{};
    float best_d = 1e9f;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const pf::Rgba8 p = canvas.pixel(static_cast<int>(px.x) + dx, static_cast<int>(px.y) + dy);
        const pf::Color c{p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1};
        const float d = std::fabs(c.r - want.r) + std::fabs(c.g - want.g) + std::fabs(c.b - want.b);
        if (d < best_d) best_d = d, best = c;
      }
    return best;
  }
  static pf::Vec3 point_of(const pf::SceneObject& o, pf::Vec2 local) {
    const pf::Transform& t = o.transform();
    return t.position() + t.right() * local.x + t.up() * local.y;
  }
  pf::Canvas canvas{k_w, k_h};
};

// Within a few hundredths a channel, the outfit textures' shading allowed for.
void expect_colour(pf::Color got, pf::Color want, const char* what) {
  EXPECT_NEAR(got.r, want.r, 0.16f) << what;
  EXPECT_NEAR(got.g, want.g, 0.16f) << what;
  EXPECT_NEAR(got.b, want.b, 0.16f) << what;
}

TEST_F(BikeDrawing, TheBikeWearsItsColoursAndTheRiderTheOutfit) {
  play("5.1 press ForwardInput\n");
  run_until(7);
  const content::BikeSpec& spec = content::k_bikes[0];
  RBike& bike = *RBike::obj;
  // The tank, ahead of the rider's knee, and the jersey low on the torso, under the arms.
  expect_colour(drawn_near(point_of(bike.object(), {0.4f, 0.3f}), spec.body), spec.body, "tank");
  expect_colour(drawn_near(point_of(*bike.Hipp, {-0.05f, -0.1f}), spec.jacket), spec.jacket,
                "jersey");
}

TEST_F(BikeDrawing, AfterACrashTheRagdollIsDrawnAsTheRiderWhereItLies) {
  play("5.1 press ForwardInput\n5.8 press LeftLean\n");
  RBike& bike = *RBike::obj;
  while (bike.holded == 0 && pf::time::now() < 12) engine.step_frame();
  ASSERT_EQ(bike.holded, 1) << "no crash";
  run_until(pf::time::now() + 0.4);  // the fail page is about to open: the figure has left the seat
  const pf::SceneObject* hips = nullptr;
  for (pf::Transform* t : bike.PhChar->transform().children())
    if (t->object().name() == "Hips001") hips = &t->object();
  ASSERT_NE(hips, nullptr);
  const content::BikeSpec& spec = content::k_bikes[0];
  expect_colour(drawn_near(hips->transform().position(), spec.jacket), spec.jacket,
                "the ragdoll's jersey");
  // The seat is empty: the bike is drawn without its rider.
  const pf::Vec3 seat = point_of(*bike.AnChar, {0, 0.45f});
  const pf::Color there = drawn_near(seat, spec.jacket);
  EXPECT_GT(std::fabs(there.r - spec.jacket.r) + std::fabs(there.g - spec.jacket.g) +
                std::fabs(there.b - spec.jacket.b),
            0.3f)
      << "a rider is still drawn on the bike";
}

}  // namespace
