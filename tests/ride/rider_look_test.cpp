// The rider as the player sees it in a real level: dressed in the chosen bike's outfit, and
// posed by the pose numbers with arms and legs that move.
#include <string>

#include "content/run.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics3d/hinge_joint3d.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "ride/char_controller.hpp"
#include "ride/rbike_opponent.hpp"
#include "tests/ride/ride_fixture.hpp"

namespace {

using pf::SceneObject;

class RiderLook : public pf::test::TestWorld {
 protected:
  void start_level_one() {
    content::RunOptions level_one;
    level_one.level = 1;
    std::string error;
    ASSERT_TRUE(content::start_run(engine, level_one, &error)) << error;
    while (!RBike::obj) engine.step_frame();
    frames(2);
  }
  // The component T of a part of the player's rider or ragdoll (the opponent's rider has parts
  // of the same names).
  template <class T>
  static T* part_of_player(std::string_view name) {
    for (SceneObject* root : {RBike::obj->AnChar.get(), RBike::obj->PhChar.get()})
      for (T* c : root->get_all_in_children<T>())
        if (c->object().name() == name) return c;
    ADD_FAILURE() << "no part " << name;
    return nullptr;
  }
  static std::string texture_of(const char* part) {
    const pf::Renderer* r = part_of_player<pf::Renderer>(part);
    const pf::Material* m = r ? r->drawn_material(0) : nullptr;
    return m ? m->main_texture : "";
  }
  static float angle_of(const char* limb) {
    const pf::HingeJoint3D* hinge = part_of_player<pf::HingeJoint3D>(limb);
    return hinge ? hinge->angle_deg() : 0;
  }
};

TEST_F(RiderLook, TheRiderWearsTheChosenBikesOutfitOnEveryPart) {
  start_level_one();
  for (const char* part : {"Hipp", "RightHand", "LeftHand"})
    EXPECT_EQ(texture_of(part), "Jersey/jersy0") << part;
  for (const char* part : {"RightLeg", "LeftLeg"}) EXPECT_EQ(texture_of(part), "Pants/pant0");
  EXPECT_EQ(texture_of("Helmet"), "Helmets/Helmet0");
  // The ragdoll, hidden until a crash, is dressed the same.
  EXPECT_EQ(texture_of("Hips001"), "Jersey/jersy0");
  EXPECT_EQ(texture_of("LeftArm001"), "Jersey/jersy0");
  EXPECT_EQ(texture_of("RightLeg001"), "Pants/pant0");
  EXPECT_EQ(texture_of("Head"), "Helmets/Helmet0");
}

TEST_F(RiderLook, EachPoseNumberTurnsTheArmsAndLegs) {
  start_level_one();
  struct Pose {
    const char* name;
    void (CharController::*call)();
    float arm_deg, leg_deg;
  };
  const Pose poses[] = {
      {"normal", &CharController::LeanNormal, 30, 30},
      {"forward", &CharController::LeanForward, 105, 15},
      {"back", &CharController::LeanBackWard, 15, 85},
      {"ride", &CharController::RidePose, 75, 60},
  };
  // The countdown holds the player's drive step, so only these calls choose the pose. The
  // opponent's step, which runs all the same and poses the same rider, is switched off.
  ASSERT_TRUE(BikeUpgrade::IsGamePaused);
  if (pf::Ref<RBikeOpponent> opponent = SceneObject::find_of_type<RBikeOpponent>())
    opponent->object().set_active(false);
  CharController* rider = RBike::obj->AnChar->get<CharController>();
  for (const Pose& p : poses) {
    SCOPED_TRACE(p.name);
    for (int i = 0; i < 40; ++i) {
      (rider->*p.call)();
      engine.step_frame();
    }
    EXPECT_NEAR(angle_of("RightHand"), p.arm_deg, 12);
    EXPECT_NEAR(angle_of("LeftHand"), p.arm_deg, 12);
    EXPECT_NEAR(angle_of("RightLeg"), p.leg_deg, 12);
    EXPECT_NEAR(angle_of("LeftLeg"), p.leg_deg, 12);
  }
}

}  // namespace
