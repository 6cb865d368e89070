// Solid pieces of ground under a turned chase camera: what stands on a piece shows over its top,
// and what its face turned to the camera hides stays hidden.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/frame_drawer.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "tests/support/test_world.hpp"

namespace pf {
namespace {

constexpr int k_w = 320, k_h = 180;
constexpr float k_ball_r = 0.35f;
const Color k_ball{0.1f, 0.2f, 0.9f, 1};

class SolidDepthTest : public test::TestWorld {
 protected:
  SolidDepthTest() {
    engine.system<Input>().set_screen_size(k_w, k_h);
    // Where the trial's chase camera sits: behind, above and to one side of the bike at the
    // origin, looking at it.
    Ref<SceneObject> o = SceneObject::create("Chase");
    o->set_tag("MainCamera");
    o->transform().set_position({-3.2f, 2.5f, -10.5f});
    o->transform().look_at({0, 0.4f, 0});
    Camera& c = o->add<Camera>();
    c.field_of_view_deg = 50;
    cam = &c;
  }

  static void painted(SceneObject& o, Color c) {
    auto m = std::make_shared<Material>();
    m->color = c;
    o.add<Renderer>().set_shared_material(0, m);
  }

  // A piece of ground 10 m deep across the ride's plane, from `x0` to `x1` with its top at
  // `top`, built as the trial builds it: world points on an object at the origin.
  static void piece(float x0, float x1, float top) {
    Ref<SceneObject> o = SceneObject::create("track");
    painted(*o, {0.45f, 0.36f, 0.25f, 1});
    std::vector<Vec3> v;
    for (float z : {-5.0f, 5.0f})
      for (Vec2 p : {Vec2{x0, -2}, Vec2{x1, -2}, Vec2{x1, top}, Vec2{x0, top}})
        v.push_back({p.x, p.y, z});
    std::vector<uint32_t> idx = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6};
    for (uint32_t i = 0; i < 4; ++i) {
      const uint32_t j = (i + 1) % 4;
      idx.insert(idx.end(), {i, 4 + i, j, j, 4 + i, 4 + j});
    }
    auto& mesh = o->add<MeshCollider3D>();
    mesh.set_convex(true);
    mesh.set_mesh(std::move(v), std::move(idx));
  }

  // The ball, made once and moved to `at`.
  void ball(Vec3 at) {
    if (!ball_) {
      ball_ = SceneObject::create("ball");
      painted(*ball_, k_ball);
      ball_->add<SphereCollider3D>(k_ball_r);
    }
    ball_->transform().set_position(at);
  }

  // Whether the ball put at `at` shows: a point on the side of its centre away from its spoke.
  bool ball_shows(Vec3 at) {
    ball(at);
    engine.system<FrameDrawer>().draw_frame(canvas);
    const Vec3 c = cam->world_to_screen(at - Vec3{0.5f * k_ball_r, 0, 0});
    const Rgba8 px =
        canvas.pixel(static_cast<int>(std::lround(c.x)), static_cast<int>(std::lround(c.y)));
    auto near = [](uint8_t got, float want) { return std::abs(got - want * 255) <= 3; };
    return near(px.r, k_ball.r) && near(px.g, k_ball.g) && near(px.b, k_ball.b);
  }

  Ref<SceneObject> ball_;
  Camera* cam = nullptr;
  Canvas canvas{k_w, k_h};
};

TEST_F(SolidDepthTest, WhatStandsOnALongPieceShowsOverItsTop) {
  piece(-20, 40, 0);
  const std::vector<Vec3> on_top = {{0.7f, k_ball_r, 0.01f},  // a hair behind the ride's plane
                                    {0.7f, k_ball_r, -0.01f},
                                    {-2, k_ball_r, 2},  // between the plane and the far edge
                                    {5, k_ball_r, 0.01f}};
  for (const Vec3& at : on_top) {
    SCOPED_TRACE(::testing::Message() << "ball at " << at.x << ", " << at.z);
    EXPECT_TRUE(ball_shows(at));
  }
}

// Around a 2 m step down at x = 0 (the higher piece made first, as a track is built), each ball
// shows or not as a ray from the eye to it meets the pieces or not.
TEST_F(SolidDepthTest, AStepDownHidesWhatItsCornerStandsBefore) {
  piece(-20, 0, 2);
  piece(0, 40, 0);
  struct Case {
    const char* what;
    Vec3 at;
    bool shows;
  };
  const Case cases[] = {
      {"past the lip, behind the higher piece's face", {0.4f, k_ball_r, 0}, false},
      {"past the lip below its top, a hair behind the plane", {0.8f, 1.7f, 0.01f}, false},
      {"past the lip below its top, a hair before the plane", {0.8f, 1.7f, -0.01f}, false},
      {"past the lip above its top", {0.8f, 2.3f, 0}, true},
      {"on the higher piece's top", {-2, 2 + k_ball_r, 0}, true},
      {"on the top at the lip", {-0.5f, 2 + k_ball_r, 0}, true},
      {"behind the higher piece", {-2, 1, 6}, false},
      {"before the higher piece", {-2, 1, -6}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ball_shows(c.at), c.shows);
  }
}

}  // namespace
}  // namespace pf
