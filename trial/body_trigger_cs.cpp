// BodyTriggerCs: level end, finish and crash tests of the rider's trigger body.
#include "trial/body_trigger_cs.hpp"

#include "menus/loading.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/ui/screen_elements.hpp"
#include "trial/crashsetup.hpp"
#include "trial/leveltarget.hpp"
#include "trial/motorcycle_controller.hpp"
#include "trial/trial_screen.hpp"
#include "trial/tutorial_check.hpp"

namespace {

// What the rider may touch without crashing: pick-ups, save points and its own limbs.
bool exempt(std::string_view name, std::string_view tag) {
  // Tags are tried before names, and both must match in full: "Coin" passes, while a tag such as
  // "Coins" would go on to the crash test.
  for (std::string_view t : {"Coin", "Inventory", "Savepoint1"})
    if (tag == t) return true;
  for (std::string_view n : {"Head001", "Spine003", "LeftArm001", "RightArm001", "Savepoint1"})
    if (name == n) return true;
  return false;
}

}  // namespace

void BodyTriggerCs::touched(std::string_view name, std::string_view tag) {
  // Both names must match exactly. For "LevelComplete_End" in an ordinary level, Islevelcompleted
  // and EditorlevelComplete go on and the touch returns further down without a crash. In
  // "LEVEL_USERS" EditorlevelComplete stays off, so a later touch can still crash the rider.
  const bool level_end = name == "LevelComplete_End" || name == "LevelComplete_End1";
  if (level_end) {
    Islevelcompleted = true;
    if (pf::scene::active().name != "LEVEL_USERS") {
      EditorlevelComplete = true;
      // The delayed call finds its method by this text, so it has to stay the same as the name
      // exposed in on_create.
      call_later("Levelcomplete", 3);
    } else {
      UserCreatedLevelComple = true;
    }
  }
  if (tag == "Finish") {
    // A rider who has already crashed can't finish. The return below applies either way, so an
    // object tagged "Finish" never reaches the crash test.
    if (!Motorcycle_Controller::crash) {
      finish = true;
      Motorcycle_Controller::isControllable = false;
    }
    return;
  }
  // A level end is never also a crash, also in a user level where the end stops no later test.
  if (level_end || Motorcycle_Controller::crash || EditorlevelComplete) return;
  if (exempt(name, tag)) return;
  // Setting the flag makes further touches return early, so one fall that hits several objects
  // adds 1 to the count, not one per object. Where a Crashsetup clears the flag, the next new
  // contact counts again.
  Motorcycle_Controller::crash = true;
  ++Leveltarget::count;
  pf::log::event("trial: rider hit " + std::string(name));
}

void BodyTriggerCs::Levelcomplete() {
  // The mode is read when the delayed call arrives, not when the level end was touched.
  if (TutorialCheck::inTutorialMoode) {
    const auto tween = [](const char* name, const char* key, double to) {
      if (pf::Ref<pf::SceneObject> o = pf::SceneObject::find(name))
        trial_screen::tween_to(*o, key, to, 1, 0.5, "easeOutExpo");
    };
    tween("tutorcompleteimage", "y", 0.352613);
    tween("createlvlyes", "y", 0.26);
    tween("createAlpha", "alpha", 0.3);
    return;
  }
  trial_screen::show_controls(false);
}

void BodyTriggerCs::Dailymodecompleted() {
  pf::scene::load("Userlevelcomplete");
}

void BodyTriggerCs::Downloadedlevel() {
  if (Crashsetup::mee && Crashsetup::mee->NewlevelCompletesetup)
    Crashsetup::mee->NewlevelCompletesetup->set_active(true);
  if (pf::Ref<pf::SceneObject> cam = pf::SceneObject::find("Main Camera"))
    cam->transform().set_position({0, 0, 0});
  trial_screen::show_controls(false);
}

void BodyTriggerCs::on_create() {
  // These texts are the names by which delayed calls and scene content reach the methods; renaming
  // one here breaks its callers without a compile error.
  expose("Levelcomplete", &BodyTriggerCs::Levelcomplete);
  expose("Dailymodecompleted", &BodyTriggerCs::Dailymodecompleted);
  expose("Downloadedlevel", &BodyTriggerCs::Downloadedlevel);
}

void BodyTriggerCs::on_start() {
  // A level end of the previous level must not keep this one's rider from crashing.
  Islevelcompleted = false;
  EditorlevelComplete = false;
  finish = false;
  mee = this;
}

void BodyTriggerCs::on_frame() {
  // The scene is checked as well as the press, so the button test below is made in the tutorial
  // scene alone.
  if (!pf::input::button_pressed(0) || pf::scene::active().name != "TutorialScene") return;
  if (!trial_screen::hit("createlvlyes", pf::input::pointer())) return;
  TutorialCheck::inTutorialMoode = false;
  EditorlevelComplete = false;
  // The target name is stored before the "Loading" scene is requested, so it is already in place
  // when that scene comes up.
  loading::levelname = "LevelEditor";
  pf::scene::load("Loading");
}

void BodyTriggerCs::on_trigger_3d(pf::ContactPhase phase, pf::Collider3D& other) {
  // Only the start of a contact counts. Without this, a rider still lying on an object would crash
  // again as soon as the crash flag was cleared.
  if (phase != pf::ContactPhase::Begin) return;
  touched(other.object().name(), other.object().tag());
}
