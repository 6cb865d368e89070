// Gamewin: the won screen's entry, sums, coin credit and buttons.
#include "trial/gamewin.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "menus/player_pref_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/storage/store.hpp"
#include "platform/ui/screen_elements.hpp"
#include "trial/leveltarget.hpp"
#include "trial/motorcycle_controller.hpp"
#include "trial/trial_screen.hpp"
#include "trial/triggercheck.hpp"

namespace {

// The whole number a text starts with (after blanks), or nullopt.
std::optional<int> leading_int(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text after the digits is ignored: "250 pts" gives 250 and "12.7" gives 12. An empty text, a
  // leading plus sign or a number beyond the int range gives nullopt.
  if (ec != std::errc() || end == text.data()) return std::nullopt;
  return value;
}

// a + b held at the int range: a scene text or a stored amount may be anything.
int add_held(long long a, long long b) {
  // The sum is made in long long and clamped before the cast: 2,000,000,000 + 2,000,000,000 gives
  // 2,147,483,647 instead of overflowing.
  return static_cast<int>(
      std::clamp(a + b, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

// Depth-first search that tests the root itself first. If a name occurs twice, the first one met
// in child order wins; null means there is none.
pf::SceneObject* find_below(pf::SceneObject& root, std::string_view name) {
  if (root.name() == name) return &root;
  for (pf::Transform* child : root.transform().children())
    if (pf::SceneObject* o = find_below(child->object(), name)) return o;
  return nullptr;
}

}  // namespace

Gamewin::Totals Gamewin::totals(int level_score, int flip_points, std::string_view bonus_text) {
  Totals t;
  t.level = level_score;
  // 10LL makes the product 64 bits wide before it is clamped; a plain int product could overflow
  // first.
  t.flips = add_held(10LL * flip_points, 0);
  const std::optional<int> bonus = leading_int(bonus_text);
  if (!bonus)
    pf::log::warn("won screen: time bonus '" + std::string(bonus_text) +
                  "' is not a number; counted as 0");
  t.bonus = bonus.value_or(0);
  t.total = add_held(add_held(t.level, t.flips), t.bonus);
  // A level score of 1500 with 3 flip points and a bonus of 3000 totals 1500 + 30 + 3000 = 4530
  // and credits 2265. A negative total credits 0, so a bad result never takes coins away.
  t.credit = std::max(0, t.total / 2);
  return t;
}

int Gamewin::pay_into_cash(int credit) {
  int cash = 0;
  // Reading and writing happen inside one store change, so the new amount is built on the value
  // read there. A negative stored amount or credit counts as 0.
  pf::store::change([&] {
    cash = add_held(std::max(0, pf::store::get_int(gameEnum::Earnedcash, 0)), std::max(0, credit));
    pf::store::set_int(gameEnum::Earnedcash, cash);
  });
  return cash;
}

float Gamewin::time_bonus(int rounded_rest_seconds, int target_time) {
  // The sign of the rest seconds is dropped: with a target of 60, both 60 and -60 give 3000, while
  // 61 and -61 give 1000.
  return target_time < std::abs(rounded_rest_seconds) ? 1000.0f : 3000.0f;
}

void Gamewin::on_create() {
  expose("Now", &Gamewin::Now);
  expose("adddelay", &Gamewin::adddelay);
}

void Gamewin::Now() {
  nowclick = true;
}

pf::SceneObject* Gamewin::element(std::string_view name) {
  return find_below(object(), name);
}

void Gamewin::on_start() {
  w = static_cast<float>(pf::input::screen_width());
  h = static_cast<float>(pf::input::screen_height());
  if (auto* jingle = object().get<pf::AudioSource>()) jingle->play();
  // Sets normal speed whatever time scale the ride ended with.
  pf::time::set_scale(1);
  nowclick = false;
  trial_screen::fit_children(&object());

  struct Entry {
    const char* name;
    const char* kind;  // "alpha", "x" or "y"
    double to, time, delay;
  };
  // An entry whose element is missing below this object is skipped. Replay starts last, at 2.5 s,
  // and takes 0.5 s, so it arrives just as presses begin to count.
  for (const Entry& e : {Entry{"Bg", "alpha", 0.3, 1, 0.3}, Entry{"Box", "alpha", 0.5, 1, 0.3},
                         Entry{"Moregames", "y", 0, 1, 1.75}, Entry{"Fb", "x", 0.17, 1, 1.75},
                         Entry{"Replay", "y", 0, 0.5, 2.5}, Entry{"Coins", "y", 0.89, 1, 1.25},
                         Entry{"Footerup", "y", 0.89, 1, 1.25}, Entry{"Home", "y", 0.89, 1, 1.25},
                         Entry{"Title", "y", 0.89, 1, 1.25}, Entry{"Cash", "y", 0.95, 1, 2.25}}) {
    if (pf::SceneObject* o = element(e.name))
      trial_screen::tween_to(*o, e.kind, e.to, e.time, e.delay, "easeOutExpo");
  }

  auto text = [this](const char* name) -> pf::ScreenText* {
    pf::SceneObject* o = element(name);
    return o ? o->get<pf::ScreenText>() : nullptr;
  };
  // Integer division ties the text size to the screen width: 1280 px gives 36.
  const int size = static_cast<int>(*w) / 35;
  for (const char* name : {"Scorelevel", "Totallevelscore", "Timebonus", "Flipsscore", "Cash"})
    if (pf::ScreenText* t = text(name)) t->font_size = size;

  const int flips = Motorcycle_Controller::score;
  if (pf::ScreenText* t = text("Scorelevel")) t->text = std::to_string(Leveltarget::Scoretoassign);
  if (pf::ScreenText* t = text("Flipsscore")) t->text = std::to_string(10 * flips);
  // Uses the countdown's last values, so it must run before anything resets them for a new ride.
  timebonus = time_bonus(Leveltarget::roundedRestSeconds, Leveltarget::Timetoassign);
  pf::ScreenText* bonus = text("Timebonus");
  // A bonus text the scene leaves empty shows the bonus worked out here; the total takes the
  // bonus from the text either way.
  if (bonus && bonus->text.empty()) bonus->text = std::to_string(static_cast<int>(*timebonus));
  // Without a "Timebonus" text the bonus is passed as "0", which parses cleanly and logs no
  // warning. With one, the text decides, even if it differs from the value worked out above.
  const Totals t =
      totals(Leveltarget::Scoretoassign, flips, bonus ? std::string_view(bonus->text) : "0");
  total_ = t.total;
  if (pf::ScreenText* shown = text("Totallevelscore")) shown->text = std::to_string(t.total);

  // Paid during first-frame set-up and not in on_frame, so the credit does not go in again with
  // every frame. The returned sum is the stored one, which the "Cash" text then shows.
  const int cash = pay_into_cash(t.credit);
  cashtoassign = static_cast<float>(cash);
  if (pf::ScreenText* shown = text("Cash")) shown->text = std::to_string(cash);

  // Empties the save position so that the one from the won ride is not carried over.
  triggercheck::savepos = {};
  Leveltarget::isreset = true;
  // Three seconds from now this opens the gate that on_frame checks. The name must match the one
  // exposed in on_create.
  call_later("Now", 3);
  call_later("adddelay", 2);
  pf::log::event("trial " + pf::scene::active().name + ": won, level " + std::to_string(t.level) +
                 ", flips " + std::to_string(t.flips) + ", time bonus " + std::to_string(t.bonus) +
                 ", total " + std::to_string(t.total));
  pf::store::event_when_saved("trial cash: " + std::to_string(cash));
}

void Gamewin::on_frame() {
  // Presses made before Now() has run are dropped, not kept for later.
  if (*nowclick && pf::input::button_pressed(0)) clickcontrol(pf::input::pointer());
}

void Gamewin::clickcontrol(pf::Vec2 pos) {
  const auto hit = [&](const char* name) {
    pf::SceneObject* o = element(name);
    const auto* t = o ? o->get<pf::ScreenTexture>() : nullptr;
    // A missing element, or one without a texture, counts as not hit, so a scene may leave out
    // either button.
    return t && t->hit_test(pos);
  };
  if (hit("Home")) pf::scene::load("Menu");
  if (hit("Replay")) Leveltarget::isreset = true;
}
