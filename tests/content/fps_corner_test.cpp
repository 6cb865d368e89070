// The frame-rate corner: in the menu and in a level when the run asks for it, and nowhere else.
#include <gtest/gtest.h>

#include "content/run.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/ui_graphics.hpp"
#include "tests/support/test_world.hpp"

namespace {

class FpsCorner : public pf::test::TestWorld {
 protected:
  // The label's text once the run reached `scene`; "none" without a label.
  std::string label_after(int level, bool fps, const char* scene) {
    content::RunOptions run;
    run.level = level;
    run.fps = fps;
    std::string error;
    EXPECT_TRUE(content::start_run(engine, run, &error)) << error;
    for (int i = 0; i < 600 && pf::scene::active().name != scene; ++i) frames(1);
    EXPECT_EQ(pf::scene::active().name, scene);
    frames(20);
    const pf::Ref<pf::SceneObject> label = pf::SceneObject::find("FPSLabel");
    return label ? label->get<pf::UiText>()->text : "none";
  }
};

TEST_F(FpsCorner, ShowsInTheMenuOnlyWhenAsked) {
  EXPECT_TRUE(label_after(0, true, "Menu").ends_with(" fps)"));
}

TEST_F(FpsCorner, ShowsInALevelWhenAsked) {
  EXPECT_TRUE(label_after(1, true, "THEME3").ends_with(" fps)"));
}

TEST_F(FpsCorner, IsNotThereByDefault) {
  EXPECT_EQ(label_after(0, false, "Menu"), "none");
}

}  // namespace
