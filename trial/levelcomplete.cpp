// Levelcomplete: the editor's test-ride result screen, its sums, buttons and publish animation.
#include "trial/levelcomplete.hpp"

#include <cstdlib>

#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/storage/store.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/screen_elements.hpp"
#include "track/loopmove.hpp"
#include "trial/body_trigger_cs.hpp"
#include "trial/gamewin.hpp"
#include "trial/leveltarget.hpp"
#include "trial/motorcycle_controller.hpp"
#include "trial/trial_screen.hpp"
#include "trial/triggercheck.hpp"

namespace {

using trial_screen::fade;
using trial_screen::fit_children;
using trial_screen::hit;
using trial_screen::move_anchor;
using trial_screen::texture_of;

// Yields nullptr both when no object has that name and when the object carries no text, so each
// caller tests the result before writing to it.
pf::ScreenText* text_of(std::string_view name) {
  pf::Ref<pf::SceneObject> o = pf::SceneObject::find(name);
  return o ? o->get<pf::ScreenText>() : nullptr;
}

// Switches the screen texture of every child of `parent` on or off.
void show_child_textures(pf::SceneObject* parent, bool on) {
  // Null is accepted because callers pass the result of a lookup straight in; a missing object
  // then simply changes nothing.
  if (!parent) return;
  for (pf::Transform* child : parent->transform().children())
    if (auto* t = child->object().get<pf::ScreenTexture>()) t->set_enabled(on);
}

pf::SceneObject* found(std::string_view name) {
  return pf::SceneObject::find(name).get();
}

// A missing object or one without a camera is passed over silently, so the switch back to the
// editor goes on with whatever the scene does have.
void set_camera(std::string_view name, bool on) {
  if (pf::SceneObject* o = found(name))
    if (auto* cam = o->get<pf::Camera>()) cam->set_enabled(on);
}

void move(std::string_view name, pf::Vec3 to) {
  if (pf::SceneObject* o = found(name)) o->transform().set_position(to);
}

}  // namespace

// These statics outlive a scene load. Clearing fittedscreen makes the next screen count as new, so
// it is fitted and its rest time is taken afresh.
void Levelcomplete::reset_statics() {
  publishpopup = {};
  publishtext = {};
  i = 0;
  fittedscreen = {};
  Publishcount = 0;
  Finalminutes = Finalseconds = 0;
}

// Gamewin does the sum; 1000 is this screen's fixed share. Example: a bonus text of "45" with 3
// flip points gives 45 + 30 + 1000 = 1075, and a credit of 537.
Levelcomplete::Totals Levelcomplete::totals(std::string_view bonus_text, int flip_points) {
  const Gamewin::Totals t = Gamewin::totals(1000, flip_points, bonus_text);
  return {t.total, t.credit};
}

// Registers the methods under the names by which timed calls ask for them; on_start schedules
// "adddelay" that way, so the string there and the one here must match.
void Levelcomplete::on_create() {
  expose("adddelay", &Levelcomplete::adddelay);
  expose("Leveleditretry", &Levelcomplete::Leveleditretry);
  expose("Leveleditreplay", &Levelcomplete::Leveleditreplay);
}

// The order matters: the textures come on, a new screen is fitted, the labels get their font
// sizes, and only then is the total worked out from the text on screen and paid. Objects that the
// scene lacks are skipped one by one.
void Levelcomplete::on_start() {
  pf::time::set_scale(1);
  hidebutton = publishit = false;
  TermsAccepted = true;
  Publishcount = 0;

  publishpopup = pf::SceneObject::find("publishsuccses");
  Textfont = pf::res::exists("calibrib") ? "calibrib" : "";
  Confirmationpopup = pf::SceneObject::find("conformationPage");
  succespopup = pf::SceneObject::find("spublish");
  Confirmpopup = pf::SceneObject::find("Confirmpopup");

  // Leveleditretry switches these textures off when it leaves the screen, so a repeat showing has
  // to bring them back before anything else is visible.
  show_child_textures(&object(), true);
  // The fitting scales whatever inset it finds, so each screen object is fitted once: a replay
  // shows the same, already fitted screen, and a newly loaded scene brings a screen of its own.
  if (fittedscreen.get() != &object()) {
    fittedscreen = &object();
    i = 1;
    fit_children(&object());
    fit_children(Confirmpopup.get().get());
    // The popup is fitted together with the rest but stays hidden; the line above switched on only
    // the textures that are direct children of this object.
    show_child_textures(Confirmpopup.get().get(), false);
    fit_children(Confirmationpopup.get().get());
    // The rest is negative once the countdown has run past zero, hence the magnitude. 125 gives 2
    // minutes and 5 seconds; -7 gives 0 and 7.
    const int rest = std::abs(Leveltarget::roundedRestSeconds);
    Minutes = static_cast<float>(rest / 60);
    Seconds = static_cast<float>(rest % 60);
    Finalminutes = *Minutes;
    Finalseconds = *Seconds;
  }

  const int sw = pf::input::screen_width();
  publishtext = text_of("lvlcode");
  // Integer division, in pixels: a screen 1920 wide gives a font size of 42 here, and 54 for the
  // score labels below, which divide by 35.
  if (publishtext) publishtext->font_size = sw / 45;

  Quit = pf::res::load<pf::Texture>("Publish/Quit");
  Publish = pf::res::load<pf::Texture>("Publish/Publish");
  NewlevelscoreGui = pf::res::load<pf::Texture>("Publish/NewlevelscoreGui");
  Editlevel = pf::res::load<pf::Texture>("Publish/Editlevel");
  if (pf::ScreenTexture* t = texture_of("Fb")) t->texture = Publish.get();
  if (pf::ScreenTexture* t = texture_of("LevelscoreGui")) t->texture = NewlevelscoreGui.get();
  if (pf::ScreenTexture* t = texture_of("Next")) t->texture = Editlevel.get();

  w = static_cast<float>(sw);
  h = static_cast<float>(pf::input::screen_height());
  pf::time::set_scale(1);
  nowclick = false;

  for (const char* name : {"Scorelevel", "Totallevelscore", "Timebonus", "Flipsscore", "Cash"})
    if (pf::ScreenText* t = text_of(name)) t->font_size = sw / 35;

  const int rest = std::abs(Leveltarget::roundedRestSeconds);
  // On a newly fitted screen both values were set from this same rest a moment ago, so the
  // comparisons can change something only on a repeat showing.
  if (static_cast<float>(rest / 60) <= Finalminutes) Finalminutes = static_cast<float>(rest / 60);
  if (static_cast<float>(rest % 60) <= Finalseconds) Finalseconds = static_cast<float>(rest % 60);

  // The time bonus is read back from the text on screen, so that text has to be filled in before
  // this method runs. Without the object an empty text goes into the sum.
  const pf::ScreenText* bonus = text_of("Timebonus");
  const Totals t = totals(bonus ? std::string_view(bonus->text) : "", Motorcycle_Controller::score);
  total_ = t.total;
  if (pf::ScreenText* shown = text_of("Totallevelscore")) shown->text = std::to_string(t.total);
  // This is the line that pays, so it must run once per ride; the returned value is what the
  // "Cash" text and the log show.
  const int cash = Gamewin::pay_into_cash(t.credit);
  cashtoassign = static_cast<float>(cash);
  if (pf::ScreenText* shown = text_of("Cash")) shown->text = std::to_string(cash);

  // Clears the save point and marks a reset as pending, which makes the next Leveltarget restart
  // its countdown when it is created.
  triggercheck::savepos = {};
  Leveltarget::isreset = true;
  call_later("adddelay", 3);
  pf::log::event("editor test ride: flips " + std::to_string(10 * Motorcycle_Controller::score) +
                 ", time bonus " + (bonus ? bonus->text : std::string()) + ", total " +
                 std::to_string(t.total));
  pf::store::event_when_saved("trial cash: " + std::to_string(cash));
}

void Levelcomplete::on_frame() {
  if (pf::input::button_pressed(0)) clickcontrol(pf::input::pointer());
}

// The tests are separate ifs without else, so a press inside two overlapping textures triggers
// both actions, in the order written here.
void Levelcomplete::clickcontrol(pf::Vec2 pos) {
  if (hit("Terms", pos)) pf::log::event("open link: " + TermsUrl);
  // Leveleditretry asks for this component's destruction, which takes effect at the end of the
  // frame. That is why hidebutton can still be written afterwards.
  const auto away_to_editor = [this] {
    if (publishpopup) pf::tween::move_to(*publishpopup, {{"y", -0.5}, {"time", 0.5}});
    if (publishtext) pf::tween::move_to(publishtext->object(), {{"y", -0.5}, {"time", 0.5}});
    Leveleditretry();
    hidebutton = false;
    BodyTriggerCs::Islevelcompleted = false;
  };
  if (hit("Next", pos)) away_to_editor();
  if (hit("Home", pos)) {
    // The BodyTriggerCs flags are statics and survive the load, so they are cleared here rather
    // than left to the menu scene.
    pf::scene::load("Menu");
    hidebutton = false;
    BodyTriggerCs::Islevelcompleted = false;
    BodyTriggerCs::EditorlevelComplete = false;
    i = 0;
  }
  if (hit("Createnew", pos)) {
    pf::scene::load("Menu");
    i = 0;
  }
  if (hit("Replay", pos)) {
    away_to_editor();
    i = 0;
  }
  if (hit("Selectbutton", pos)) toggle_terms();
  // publish() sets savedtoServer, so further presses on this button do nothing for as long as this
  // component lives.
  if (hit("Fb", pos) && *TermsAccepted && !*savedtoServer) publish();
}

// The picture in the box decides, not TermsAccepted: a texture named "Select" is turned to
// declined, and any other texture, or none, to accepted. Renaming that asset would break the
// toggle.
void Levelcomplete::toggle_terms() {
  pf::ScreenTexture* box = texture_of("Selectbutton");
  if (!box) return;
  if (box->texture && box->texture->name() == "Select") {
    box->texture = pf::res::load<pf::Texture>("Leveleditortexture/Deselect");
    TermsAccepted = false;
    fade("Fb", 0.2, 0.25, 0.3, "easeOutExpo");
  } else {
    box->texture = pf::res::load<pf::Texture>("Leveleditortexture/Select");
    Publishcount = 0;
    TermsAccepted = true;
    fade("Fb", 0.5, 0.25, 0.3, "easeInExpo");
  }
}

// Sends the publish, terms and editor buttons out of view at -1.5 and brings "Createnew" in at
// 0.01, leaving that as the next step for the player.
void Levelcomplete::publish() {
  publishit = true;
  hidebutton = true;
  ++Publishcount;
  move_anchor("Fb", "x", -1.5, 1, 1.25, "easeOutExpo");
  move_anchor("Moregames", "y", -1.5, 1, 1.25, "easeInExpo");
  move_anchor("Next", "y", -1.5, 1, 1.25, "easeInExpo");
  move_anchor("Terms", "x", -1.5, 0.2, 0.3, "easeInExpo");
  move_anchor("Selectbutton", "x", -1.5, 0.2, 0.3, "easeInExpo");
  move_anchor("Fb", "x", -1.5, 0.2, 0.3, "easeInExpo");
  move_anchor("Createnew", "y", 0.01, 1, 1.25, "easeOutExpo");
  savedtoServer = true;
  pf::log::event("editor level published (on this screen only; nothing is sent or stored)");
}

void Levelcomplete::Leveleditretry() {
  back_to_editor(true);
}

void Levelcomplete::Leveleditreplay() {
  back_to_editor(false);
}

// The setup and the screen are moved out of the way, not deleted; only the Levelcomplete component
// goes. The screen object therefore stays the one held in fittedscreen, and a later showing does
// not scale its insets a second time.
void Levelcomplete::back_to_editor(bool hide_screen) {
  BodyTriggerCs::EditorlevelComplete = false;
  set_camera("Camera", true);
  set_camera("Completecamera", false);
  move("Levelcompletesetup", {-1000, 0, 0});
  move("Levelcompleteobj", {-1.5f, 0, 0});
  if (pf::SceneObject* circling = found("Completecamera"))
    if (auto* mover = circling->get<Loopmove>()) mover->set_enabled(false);
  // The component is looked up by the screen's name. Destruction is deferred, so the use of
  // object() at the end of this method still works.
  if (pf::SceneObject* screen = found("Levelcompleteobj"))
    if (auto* me = screen->get<Levelcomplete>()) pf::SceneObject::destroy(*me);
  show_child_textures(found("Playarecontrols"), true);
  if (hide_screen) show_child_textures(&object(), false);
}
