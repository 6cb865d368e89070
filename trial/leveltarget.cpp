// Leveltarget: the trial level's session, HUD, help cards and pause menu.
#include "trial/leveltarget.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/audio/audio.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/gui.hpp"
#include "platform/ui/screen_elements.hpp"
#include "ride/sound_manager.hpp"
#include "trial/finishblast.hpp"
#include "trial/guitexscale.hpp"
#include "trial/introcam.hpp"
#include "trial/levelfail.hpp"
#include "trial/motorcycle_controller.hpp"
#include "trial/trial_screen.hpp"
#include "trial/triggercheck.hpp"

namespace {

using trial_screen::fade;
using trial_screen::fit_children;
using trial_screen::hit;
using trial_screen::move_anchor;
using trial_screen::place_controls;
using trial_screen::texture_of;

// The order is tied to the positions in pause_sequence, which pairs them by index: "Pausehome"
// goes to 0.3, "Pausecontinue" to 0.28. A new item needs a position there too.
constexpr const char* k_pause_items[] = {"Pausehome", "Pausemoregames", "Pausereplay", "Pausesound",
                                         "Pausecontinue"};

}  // namespace

void Leveltarget::reset_statics() {
  Levelfailobj = {};
  isreset = ispaused = isboost = skipIt = false;
  Scoretoassign = count = Timetoassign = levelcount = roundedRestSeconds = 0;
  startTime = restSeconds = 0;
}

// The rest time is worked out from startTime on each GUI pass, so moving the start to now restarts
// the whole countdown.
void Leveltarget::ResetTimer() {
  startTime = static_cast<float>(pf::time::now());
}

void Leveltarget::Pause() {
  pf::AudioListener::set_volume(0);
  pf::time::set_scale(0);
}

// With fewer than two sounds the source keeps its clip and just starts it again.
void Leveltarget::Changeclip() {
  auto* source = object().get<pf::AudioSource>();
  if (!source) return;
  source->set_enabled(true);
  if (Audiosounds.size() > 1) source->clip = Audiosounds[1];
  source->play();
}

// "Level1" gives "1" and "Level" gives an empty string. The size test also keeps substr from
// throwing on names shorter than five characters.
std::string Leveltarget::scene_tail(std::string_view scene_name) {
  return scene_name.size() > 5 ? std::string(scene_name.substr(5)) : std::string();
}

// Example: 64.2 rounds up to 65 and shows "01:05". Past zero the value keeps falling but the text
// shows its magnitude: -7.5 rounds up to -7 and shows "00:07". Only c.rounded keeps the sign.
Leveltarget::Countdown Leveltarget::countdown(float rest_seconds) {
  Countdown c;
  c.rounded = static_cast<int>(std::ceil(rest_seconds));
  c.seconds = std::abs(c.rounded % 60);
  c.minutes = std::abs(c.rounded / 60);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d", c.minutes, c.seconds);
  c.text = buf;
  return c;
}

bool Leveltarget::help_level() const {
  return scene_tail(pf::scene::active().name) == "1";
}

// Pause() sets the volume to 0, so each way out of the pause menu ends here; while the music is
// muted the volume is left as it is.
void Leveltarget::restore_volume() {
  // The music mute that exists today is the sound service's.
  if (!SoundManager::ismutemusic) pf::AudioListener::set_volume(1);
}

// ---- Life cycle --------------------------------------------------------------------------------

void Leveltarget::on_create() {
  expose("Pause", &Leveltarget::Pause);
  expose("Changeclip", &Leveltarget::Changeclip);
  Levelfailobj = pf::SceneObject::find("Levelfail");
  // The failed screen starts each level switched off, so that switching it on after a crash runs
  // its on_enable. A level without one is accepted.
  if (Levelfailobj)
    if (auto* screen = Levelfailobj->get<Levelfail>()) screen->set_enabled(false);
  // startTime is static and survives scene loads, so without a pending reset the countdown goes on
  // from the earlier start.
  if (isreset) ResetTimer();
}

void Leveltarget::on_start() {
  myFont = pf::res::exists("calibrib") ? "calibrib" : "";
  isboost = false;
  count = 0;
  if (auto* music = object().get<pf::AudioSource>()) music->play();
  Timetoassign = Targettime;
  Scoretoassign = Score;
  ispaused = false;
  pausetex = pf::res::load<pf::Texture>("Pause");
  // Only the help level looks for the cards; elsewhere helpobj stays empty.
  if (help_level()) {
    helpobj = pf::SceneObject::find("Helptextures");
    fit_children(helpobj ? &*helpobj : nullptr);
  }
  fit_children(Pausesetup.get());
  pf::Ref<pf::SceneObject> controls = pf::SceneObject::find("Controls");
  fit_children(controls.get());
}

void Leveltarget::on_frame() {
  // The cards wait for Introcam::isskiped, and are hidden while the pause menu is up so they do
  // not cover it.
  if (help_level() && Introcam::isskiped) {
    run_help_cards();
    if (helpobj)
      for (pf::Transform* child : helpobj->transform().children())
        trial_screen::set_shown(child->object(), !ispaused);
  }
  if (pf::input::button_pressed(0)) clickcontrol(pf::input::pointer());
}

void Leveltarget::run_help_cards() {
  struct Move {
    const char* card;
    double y, delay;
    const char* ease;
  };
  // Step by step: the card going out, then the card coming in. Requested anew every frame of a
  // step, always toward the same place, so each card ends there.
  static constexpr Move k_steps[5][2] = {
      {{"Accelhelp", 0.25, 2, "easeOutExpo"}, {}},
      {{"Accelhelp", -1.5, 0.5, "easeInExpo"}, {"Brakehelp", 0.05, 1, "easeOutExpo"}},
      {{"Brakehelp", -1.5, 0.5, "easeInExpo"}, {"Righthelp", 0.25, 1, "easeOutExpo"}},
      {{"Righthelp", -1.5, 0.5, "easeInExpo"}, {"Lefthelp", 0.05, 1, "easeOutExpo"}},
      {{"Lefthelp", -1.5, 0.5, "easeInExpo"}, {}},
  };
  // count is a public static that other code can set, so it is checked before it indexes the
  // table. The first and last steps move a single card; their empty second entry has a null name
  // and is skipped. Example: step 1 sends "Accelhelp" out to -1.5 after 0.5 s and brings
  // "Brakehelp" in to 0.05 after 1 s.
  if (count >= 0 && count < 5)
    for (const Move& m : k_steps[count])
      if (m.card) move_card(m.card, m.y, m.delay, m.ease);
  // A one-shot request: both moves are queued together, in after 0.5 s and out after 4.5 s, and
  // the flag is cleared so the next frame does not queue them again.
  if (isboost) {
    move_anchor("Boosthelp", "y", 0.25, 0.5, 0.5, "easeOutExpo");
    move_anchor("Boosthelp", "y", -1.5, 0.5, 4.5, "easeInExpo");
    isboost = false;
  }
}

void Leveltarget::move_card(const char* card, double y, double delay, const char* ease) {
  // Asked for every frame of a step: the same target again changes nothing, while a new one
  // drops the card's waiting moves, which would otherwise pull it back after the step changed.
  auto [it, fresh] = requested_y.try_emplace(card, y);
  // try_emplace leaves a known card's old y in place, so this compares the old target with the new
  // one. "Accelhelp" asked for 0.25 passes once, is then ignored each frame, and passes again when
  // step 1 asks for -1.5.
  if (!fresh && it->second == y) return;
  it->second = y;
  if (pf::Ref<pf::SceneObject> o = pf::SceneObject::find(card)) {
    pf::tween::stop(*o, pf::tween::Kind::Move);
    pf::tween::move_to(*o, {{"y", y}, {"time", 0.5}, {"delay", delay}, {"easetype", ease}});
  }
}

void Leveltarget::clickcontrol(pf::Vec2 pos) {
  const std::string scene = pf::scene::active().name;
  if (hit("LevelReplay", pos)) {
    pf::scene::load(scene);
    pf::time::set_scale(1);
    skipIt = true;
    restore_volume();
  }
  if (hit("LevelHome", pos)) {
    pf::scene::load("Menu");
    pf::time::set_scale(1);
    restore_volume();
  }
  if (hit("Pausehome", pos)) {
    pf::scene::load("Menu");
    pf::time::set_scale(1);
    restore_volume();
  }
  // Putting the save position back at "Playerpos" makes the ride start from the beginning instead
  // of the last save point; without that object the save position stays as it was.
  if (hit("Pausereplay", pos)) {
    isreset = true;
    if (pf::Ref<pf::SceneObject> start = pf::SceneObject::find("Playerpos"))
      triggercheck::savepos = start->transform().position();
    pf::scene::load(scene);
    ResetTimer();
    // The pause set the time scale to 0 for the whole run, not just for this scene, so it has to
    // be put back or the reloaded level would stand still.
    pf::time::set_scale(1);
    restore_volume();
  }
  if (hit("Pausecontinue", pos)) resume_sequence();
}

// ispaused is set first, which takes the pause button off the next GUI pass, so the sequence
// cannot be started twice. The actual stop comes a second later, after the menu has had time to
// slide in.
void Leveltarget::pause_sequence() {
  ispaused = true;
  pf::log::event("trial: paused");
  place_controls({10, 0, 0});
  fade("Pausebg", 0.25, 0.5, 0.2, "easeInExpo");
  fade("Pausebox", 0.5, 0.5, 0.2, "easeInExpo");
  const double xs[] = {0.3, 0.66, 0.41, 0.54, 0.28};
  for (size_t i = 0; i < std::size(k_pause_items); ++i)
    move_anchor(k_pause_items[i], "x", xs[i], 0.5, 0.2, "easeInExpo");
  call_later("Pause", 1);
}

void Leveltarget::resume_sequence() {
  // A continue inside the first second would otherwise leave time to stop with the menu shut.
  cancel_calls("Pause");
  pf::time::set_scale(1);
  ispaused = false;
  pf::log::event("trial: resumed");
  if (pf::ScreenTexture* bg = texture_of("Pausebg"))
    bg->inset = {0, 0, static_cast<float>(pf::input::screen_width()),
                 static_cast<float>(pf::input::screen_height())};
  fade("Pausebg", 0, 0.1, 0.1, "easeOutExpo");
  fade("Pausebox", 0, 0.1, 0.1, "easeOutExpo");
  // 1.5 lies beyond the right edge, where the items wait until the next pause brings them in.
  for (const char* item : k_pause_items) move_anchor(item, "x", 1.5, 0.1, 0.1, "easeOutExpo");
  place_controls({0, 0, 0});
  restore_volume();
}

// Sizes and positions, the vertical ones included, follow the screen width alone: at 1920 pixels
// the pause button is 96 square, about 1811 from the left and 20 down.
void Leveltarget::on_gui(pf::Gui& gui) {
  const int sw = pf::input::screen_width();
  const float swf = static_cast<float>(sw);
  if (!ispaused && !Motorcycle_Controller::crash) {
    const pf::Rect at{swf / 1.06f, static_cast<float>(sw / 96), static_cast<float>(sw / 20),
                      static_cast<float>(sw / 20)};
    if (pausetex ? gui.button(at, pausetex) : gui.button(at, "")) pause_sequence();
  }
  myStyle.font = myFont;
  myStyle.normal_text = {1, 0.92f, 0.016f, 1};  // yellow
  myStyle.font_size = sw / 30;
  // Returning here also leaves roundedRestSeconds untouched, so after the finish it holds the last
  // rest time, which Levelcomplete reads.
  if (Finishblast::isfinished || scene_tail(pf::scene::active().name) == "0" || ispaused ||
      !Introcam::nowstart)
    return;
  // Example: 60 s allowed, started at 75, now 100, leaves 35. Both times are game time, so a time
  // scale of 0 holds the countdown still.
  restSeconds = countDownSeconds - (static_cast<float>(pf::time::now()) - startTime);
  const Countdown c = countdown(restSeconds);
  roundedRestSeconds = c.rounded;
  *displaySeconds = c.seconds;
  *displayMinutes = c.minutes;
  text = c.text;
  // The flag keeps this to one log entry, as the value stays at or below zero on later passes. The
  // ride itself is not ended here.
  if (roundedRestSeconds <= 0 && !*countdown_over_told) {
    *countdown_over_told = true;
    pf::log::event("trial: countdown over");
  }
  gui.set_color(myStyle.normal_text);
  gui.set_font_size(myStyle.font_size);
  gui.label({swf / 1.18f, static_cast<float>(sw / 48), swf / 3.5f, swf / 3.5f}, text);
}
