// The bike spawner and the start countdown.
#include <optional>
#include <string>
#include <vector>

#include "menus/loading.hpp"
#include "menus/upgradepage.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/render/material.hpp"
#include "platform/ui/ui_layout.hpp"
#include "ride/bike_upgrade.hpp"
#include "tests/ride/ride_fixture.hpp"

namespace {

using pf::Ref;
using pf::SceneObject;

class Spawn : public ride_test::RideTest {
 protected:
  BikeUpgrade* spawner = nullptr;
  pf::UiText* text = nullptr;

  // The chosen bike and the spawner instance are statics that outlive a test, so both are set
  // before the new spawner is created.
  Spawn() {
    Upgradepage::Bikeindexvalue = 0;
    BikeUpgrade::Instance = nullptr;
    Ref<SceneObject> canvas = SceneObject::create("Canvas");
    canvas->add<pf::UiCanvas>();
    Ref<SceneObject> label = SceneObject::create("StartText", &canvas->transform());
    label->add<pf::UiRect>();
    text = &label->add<pf::UiText>();
    spawner = &SceneObject::create("Spawner")->add<BikeUpgrade>();
    spawner->StartText = text;
  }
  // One test picks an index past the catalogue; putting 0 back keeps that choice from reaching the
  // tests that follow.
  ~Spawn() override { Upgradepage::Bikeindexvalue = 0; }

  // The texts shown and the release, with their times after StartGame.
  struct Seen {
    std::vector<std::pair<std::string, double>> texts;
    std::optional<double> released_at;
  };
  // Calls StartGame `starts` times in the same frame, then samples the label and the pause flag
  // after each frame. The 6.5 s window leaves room after the release expected at 5 s, so a surplus
  // text would be caught too.
  Seen count_down(int starts) {
    BikeUpgrade::IsGamePaused = true;
    frames(1);
    const double t0 = pf::time::now();
    for (int i = 0; i < starts; ++i) spawner->StartGame();
    Seen seen;
    std::string last;
    while (pf::time::now() - t0 < 6.5) {
      engine.step_frame();
      // Only a change is recorded, with `last` updated inside the call, so a text that stays up
      // for a second gives one entry.
      if (text->text != last) seen.texts.emplace_back(last = text->text, pf::time::now() - t0);
      if (!seen.released_at && !BikeUpgrade::IsGamePaused) seen.released_at = pf::time::now() - t0;
    }
    return seen;
  }
};

// Changes are seen only at the end of a frame, so a time may be off by one frame; the extra
// microsecond absorbs rounding.
constexpr double kFrame = 1.0 / 60 + 1e-6;

TEST_F(Spawn, CountsOneTwoThreeGoASecondApartThenReleasesTheRide) {
  const Seen seen = count_down(1);
  const std::vector<std::string> expected{"1", "2", "3", "Go"};
  ASSERT_EQ(seen.texts.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(seen.texts[i].first, expected[i]);
    // Index 0 (\"1\") is due at 1 s and index 3 (\"Go\") at 4 s; the release follows a second
    // later, at 5 s.
    EXPECT_NEAR(seen.texts[i].second, 1.0 + static_cast<double>(i), kFrame);
  }
  ASSERT_TRUE(seen.released_at);
  EXPECT_NEAR(*seen.released_at, 5, kFrame);
  EXPECT_FALSE(text->object().active_self());
  EXPECT_EQ(text->align, pf::TextAlign::MiddleCenter);
}

TEST_F(Spawn, EachStepGrowsTheTextInFromThreeTimesItsSize) {
  BikeUpgrade::IsGamePaused = true;
  spawner->ShowStart();
  // Checked before any frame runs: ShowStart itself sets the large scale, and the tween then
  // shrinks it to 1.
  EXPECT_EQ(text->transform().local_scale(), (pf::Vec3{3, 3, 1}));
  run_for(1.5);  // the tween's default second
  EXPECT_NEAR(text->transform().local_scale().x, 1, 1e-3);
}

TEST_F(Spawn, TwoStartsRunTwoInterleavedCountdowns) {
  const Seen seen = count_down(2);
  ASSERT_TRUE(seen.released_at);
  // Both countdowns advance the same count, and the release is the fifth step. Steps one and two
  // fall at 1 s, three and four at 2 s, and the fifth at 3 s instead of 5 s.
  EXPECT_NEAR(*seen.released_at, 3, kFrame);  // two steps a second
}

TEST_F(Spawn, StartingHidesTheLoadingOverlayWhenThereIsOne) {
  spawner->StartGame();  // none: nothing to hide, nothing breaks
  auto& overlay = SceneObject::create("Loading")->add<loading>();
  spawner->StartGame();
  EXPECT_FALSE(overlay.object().active_self());
}

TEST_F(Spawn, TheMarkerSpawnsTheChosenBikeDressedAndARespawnTakesOver) {
  // The resource store takes ownership of the texture. The raw pointer is read before the move,
  // because the unique_ptr is null afterwards.
  auto texture = [](const char* name) {
    auto t = std::make_unique<pf::Texture>(name, 4, 4);
    pf::Texture* raw = t.get();
    pf::res::add_asset(name, std::move(t));
    return Ref<pf::Texture>(raw);
  };
  spawner->helmets = {texture("Helmet0")};
  spawner->jackets = {texture("Jacket0")};
  spawner->pants = {};  // no element: the template's stays
  Ref<SceneObject> marker = SceneObject::create("Marker");
  marker->transform().set_position({5, 2, 0});
  // Adding this component spawns the bike at once, with no frame in between. The outfit lists and
  // the marker's position must therefore be set before this line.
  marker->add<Bikeinstantiationpos>();
  ASSERT_TRUE(spawner->Bike);
  EXPECT_EQ(spawner->Bike->name(), "Bike_1(Clone)");
  EXPECT_EQ(spawner->Bike->transform().position(), (pf::Vec3{5, 2, 0}));
  RBike* first = spawner->Bike->get_in_children<RBike>();
  EXPECT_EQ(RBike::obj.get(), first);
  EXPECT_EQ(first->anim_helmet->material()->main_texture, "Helmet0");
  EXPECT_EQ(first->ragdoll_jacket->material()->main_texture, "Jacket0");
  EXPECT_EQ(first->anim_pant->material()->main_texture, "");

  spawner->ShowBike();
  spawner->ShowChar();
  // `first` is only compared as an address here and is not read through after the respawn.
  EXPECT_NE(RBike::obj.get(), first);
  EXPECT_EQ(RBike::obj.get(), spawner->Bike->get_in_children<RBike>());
}

TEST_F(Spawn, AMissingBikeResourceMakesNoBikeAndDressesNothing) {
  frames(1);
  pf::test::LogTap log;
  // The index counts from 0 and the resource names from 1, so index 0 gives \"Bike_1\" and 25
  // gives \"Bike_26\".
  Upgradepage::Bikeindexvalue = 25;  // past the catalogue: "Bike_26" does not exist
  spawner->Createbikenow();
  EXPECT_FALSE(spawner->Bike);
  EXPECT_FALSE(RBike::obj);
  EXPECT_TRUE(log.contains("Bike_26"));
}

}  // namespace
