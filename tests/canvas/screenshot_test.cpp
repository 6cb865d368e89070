// Screenshots: request parsing, the frame each one is taken at, and the PNG that comes out.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/screen_capture.hpp"
#include "platform/render/screenshots.hpp"
#include "tests/support/test_world.hpp"

namespace pf {
namespace {

// Checks screenshot requests from text to finished picture. The first test feeds file@seconds
// strings to the parser. The later ones share a fixture with a red box under an orthographic
// camera, queue requests on a schedule, and call take_due after each engine step, which draws into
// the given canvas and writes the files that have come due. Results are then read from the
// schedule's taken list, the log and the decoded PNG.
TEST(ScreenshotRequestTest, ParsesFileAtGameTime) {
  struct Case {
    const char* text;
    bool ok;
    const char* file;
    double time_s;
  };
  const Case cases[] = {
      {"shot.png@2.5", true, "shot.png", 2.5},
      {"out/a@b.png@0", true, "out/a@b.png", 0},  // the last '@' splits
      {"shot.png@10", true, "shot.png", 10},
      {"shot.png", false, "", 0},
      {"@3", false, "", 0},
      {"shot.png@", false, "", 0},
      {"shot.png@soon", false, "", 0},
      {"shot.png@1.5s", false, "", 0},
      {"shot.png@-1", false, "", 0},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto r = parse_screenshot_request(c.text, &error);
    ASSERT_EQ(r.has_value(), c.ok) << c.text << ": " << error;
    // A rejected request has no value to read, so the loop moves on once the error is seen to
    // quote the whole request text.
    if (!c.ok) {
      EXPECT_NE(error.find(c.text), std::string::npos) << error;
      continue;
    }
    EXPECT_EQ(r->file, c.file);
    EXPECT_DOUBLE_EQ(r->time_s, c.time_s);
  }
}

class ScreenshotTest : public test::TestWorld {
 protected:
  ScreenshotTest() {
    engine.system<Input>().set_screen_size(64, 36);
    Ref<SceneObject> cam = SceneObject::create("Main Camera");
    cam->set_tag("MainCamera");
    cam->transform().set_position({0, 0, -10});
    Camera& c = cam->add<Camera>();
    c.orthographic = true;
    // Half the view height in metres: 36 pixels over 3.6 m gives 10 pixels a metre, so the 2 m box
    // spans x 22 to 41 and y 8 to 27.
    c.orthographic_size = 1.8f;
    // A red box filling the middle of the picture.
    Ref<SceneObject> box = SceneObject::create("Box");
    box->add<BoxCollider2D>(Vec2{2, 2});
    auto m = std::make_shared<Material>();
    m->color = {1, 0, 0, 1};
    box->add<Renderer>().set_shared_material(0, m);
  }
};

TEST_F(ScreenshotTest, EachIsTakenAtTheFirstFrameReachingItsTimeAndDecodesToTheSize) {
  ScreenshotSchedule schedule;
  // 0.51 s falls inside the 31st frame: that frame is taken, not the one before.
  schedule.add({data.path() / "later.png", 0.51});
  schedule.add({data.path() / "first.png", 0});
  // Shares its time with later.png, so one call must take both; nothing in this test creates the
  // sub folder beforehand.
  schedule.add({data.path() / "sub" / "same.png", 0.51});
  Canvas canvas(64, 36);
  test::LogTap tap;
  struct Shot {
    int64_t before_us, at_us;
    int count;
  };
  std::vector<Shot> shots;
  for (int i = 0; i < 40; ++i) {
    // Read before the step, so that each shot records the clock on both sides of its frame.
    const int64_t before = engine.now_us();
    engine.step_frame();
    if (const int n = schedule.take_due(engine, canvas))
      shots.push_back({before, engine.now_us(), n});
  }
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].before_us, 0);  // the very first frame
  EXPECT_EQ(shots[0].count, 1);
  // Together these two bracket the request: the frame starts at about 0.500 s, before 0.51, and
  // ends at about 0.517 s, past it.
  EXPECT_LT(shots[1].before_us, 510000);
  EXPECT_GE(shots[1].at_us, 510000);
  EXPECT_EQ(shots[1].count, 2);
  EXPECT_TRUE(schedule.empty());
  ASSERT_EQ(schedule.taken().size(), 3u);
  for (const auto& t : schedule.taken()) {
    EXPECT_TRUE(t.written) << t.file;
    EXPECT_GE(t.frame_time_s, t.requested_s);
  }
  EXPECT_TRUE(tap.contains("screenshot " + (data.path() / "later.png").string() + " at 0.517"));

  std::ifstream file(data.path() / "sub" / "same.png", std::ios::binary);
  const std::vector<uint8_t> png{std::istreambuf_iterator<char>(file), {}};
  std::string error;
  const std::unique_ptr<Texture> img = decode_png("same", png, &error);
  ASSERT_TRUE(img) << error;
  EXPECT_EQ(img->width(), 64);
  EXPECT_EQ(img->height(), 36);
  // The middle is the box, the top left the sky (texture rows count from the bottom).
  auto at = [&](int x, int y) { return &img->pixels()[static_cast<size_t>(y * 64 + x) * 4]; };
  const uint8_t* mid = at(32, 17);
  EXPECT_EQ(mid[0], 255);
  EXPECT_EQ(mid[1], 0);
  EXPECT_EQ(mid[2], 0);
  // The canvas still holds the last shot's drawing, and its rows also count from the bottom, so
  // the same coordinates name the same pixel in both.
  const Rgba8 sky = canvas.pixel(0, 35);
  EXPECT_EQ(at(0, 35)[0], sky.r);
  EXPECT_EQ(at(0, 35)[1], sky.g);
  EXPECT_EQ(at(0, 35)[2], sky.b);
}

TEST_F(ScreenshotTest, AnUnwritableFileIsReportedAndTheRestGoOn) {
  // The folder must exist before the shot is due, or the name would be free for an ordinary file.
  std::filesystem::create_directories(data.path() / "taken");
  ScreenshotSchedule schedule;
  schedule.add({data.path() / "taken", 0});  // a folder: cannot be a file
  schedule.add({data.path() / "ok.png", 0});
  Canvas canvas(64, 36);
  test::LogTap tap;
  engine.step_frame();
  // The count includes the failed write; success is told per entry by its written flag.
  EXPECT_EQ(schedule.take_due(engine, canvas), 2);
  ASSERT_EQ(schedule.taken().size(), 2u);
  EXPECT_FALSE(schedule.taken()[0].written);
  EXPECT_TRUE(schedule.taken()[1].written);
  ASSERT_EQ(tap.lines().size(), 2u);
  EXPECT_EQ(tap.lines()[0].level, log::Level::Error);
  EXPECT_TRUE(tap.contains("cannot write " + (data.path() / "taken").string()));
  EXPECT_EQ(tap.lines()[1].level, log::Level::Event);
  EXPECT_TRUE(std::filesystem::exists(data.path() / "ok.png"));
}

}  // namespace
}  // namespace pf
