// Builds the trial level scenes: track pieces from the track file, the bike, the level object
// with its screen textures, and the view.
#include "content/trial/trial_scene.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "content/sound/level_sound.hpp"
#include "content/trial/pro_bike.hpp"
#include "content/trial/trial_bike.hpp"
#include "content/trial/trial_tuning.hpp"
#include "content/ui/ui_kit.hpp"
#include "menus/level_pages.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/math/scalar.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/physics3d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/material.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/renderer.hpp"
#include "platform/ui/screen_elements.hpp"
#include "trial/body_trigger_cs.hpp"
#include "trial/finishblast.hpp"
#include "trial/gamewin.hpp"
#include "trial/introcam.hpp"
#include "trial/levelfail.hpp"
#include "trial/leveltarget.hpp"
#include "trial/motorcycle_controller.hpp"
#include "trial/pro_bike.hpp"
#include "trial/smooth_follow_cs.hpp"
#include "trial/tire_cam_switch.hpp"
#include "trial/tire_revolve.hpp"
#include "trial/trial_screen.hpp"
#include "trial/triggercheck.hpp"

namespace content {
namespace {

using pf::Ref;
using pf::SceneObject;
using pf::Vec2;
using pf::Vec3;
namespace t = trial_tuning;

constexpr float k_intro_flight_s = 6;     // how long an intro flight takes at its own speed
constexpr float k_kill_plane_depth = 15;  // m below the lowest ground
constexpr float k_chase_distance = 11;    // m the chase camera trails the frame
constexpr float k_chase_height = 2.2f;    // m above it
constexpr float k_level_end_lead = 2;     // m the level end stands before the finish line

// The trial world's settings while a trial level is loaded; the previous ones come back with
// the next scene.
class TrialWorld : public pf::Copyable<TrialWorld> {
 public:
  void on_create() override {
    saved = pf::Engine::current().system<pf::Physics3D>().settings();
    configure_trial_physics();
  }
  void on_destroy() override {
    if (auto* e = pf::Engine::current_or_null())
      if (auto* p = e->find_system<pf::Physics3D>()) p->set_settings(saved);
  }

 private:
  pf::Fresh<pf::Physics3DSettings> saved;
};

void paint(SceneObject& o, pf::Color c) {
  o.add<pf::MeshRenderer>().set_shared_materials({pf::make_material("Track", c)});
}

// A solid prism of a convex outline (counter-clockwise, in the ride's plane), k_track_depth deep.
void prism(const std::vector<Vec2>& outline, pf::Color colour) {
  Ref<SceneObject> o = SceneObject::create("track");
  o->set_tag("Ground");
  std::vector<Vec3> v;
  const float half = t::k_track_depth / 2;
  for (float z : {-half, half})
    for (Vec2 p : outline) v.push_back({p.x, p.y, z});
  const auto n = static_cast<uint32_t>(outline.size());
  std::vector<uint32_t> idx;
  for (uint32_t i = 1; i + 1 < n; ++i) idx.insert(idx.end(), {0, i, i + 1, n, n + i + 1, n + i});
  for (uint32_t i = 0; i < n; ++i) {
    const uint32_t j = (i + 1) % n;
    idx.insert(idx.end(), {i, n + i, j, j, n + i, n + j});
  }
  auto& mesh = o->add<pf::MeshCollider3D>();
  mesh.set_convex(true);
  mesh.set_mesh(std::move(v), std::move(idx));
  mesh.set_material({t::k_ground_friction, 0, 0});
  paint(*o, colour);
}

// Each segment of a ground line becomes a solid piece down to a flat base. Segments longer than
// Bullet's shapes like are cut; a cut piece overlaps the one before and sits 1 cm lower, so no
// wheel meets its edge.
void build_ground(const std::vector<Vec2>& line) {
  const pf::Color earth{0.45f, 0.36f, 0.25f, 1};
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    const Vec2 a = line[i], b = line[i + 1];
    const float base = std::min(a.y, b.y) - t::k_track_min_thickness;
    const int pieces = static_cast<int>(std::ceil(pf::length(b - a) / t::k_track_max_piece));
    for (int k = 0; k < pieces; ++k) {
      const float f0 = static_cast<float>(k) / static_cast<float>(pieces);
      const float f1 = static_cast<float>(k + 1) / static_cast<float>(pieces);
      const float back = k > 0 ? 0.3f / pf::length(b - a) : 0;
      const float drop = 0.01f * static_cast<float>(k);
      Vec2 p0 = a + (b - a) * std::max(0.0f, f0 - back), p1 = a + (b - a) * f1;
      p0.y -= drop;
      p1.y -= drop;
      prism({{p0.x, base}, {p1.x, base}, p1, p0}, earth);
    }
  }
}

void build_block(const TrialBlock& b) {
  const float c = std::cos(pf::deg_to_rad(b.angle_deg)), s = std::sin(pf::deg_to_rad(b.angle_deg));
  std::vector<Vec2> outline;
  for (Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
    const Vec2 d{corner.x * b.size.x / 2, corner.y * b.size.y / 2};
    outline.push_back(b.centre + Vec2{d.x * c - d.y * s, d.x * s + d.y * c});
  }
  prism(outline, {0.55f, 0.5f, 0.45f, 1});
}

// A trigger volume standing on `foot`: the object's position is the foot. It shows in `colour`,
// or not at all without one.
Ref<SceneObject> trigger_box(const char* name, const char* tag, Vec2 foot, Vec3 size,
                             std::optional<pf::Color> colour = std::nullopt) {
  Ref<SceneObject> o = SceneObject::create(name);
  o->set_tag(tag);
  o->transform().set_position({foot.x, foot.y, 0});
  o->add<pf::BoxCollider3D>(size, Vec3{0, size.y / 2, 0}).set_trigger(true);
  paint(*o, colour.value_or(pf::Color{}));
  if (!colour) o->get<pf::MeshRenderer>()->set_enabled(false);
  return o;
}

std::string active_trial_scene;  // the trial level a run is in; empty for none

// ---- Screen textures, laid out in design pixels of a 1280x720 screen --------------------------

void build_controls() {
  Ref<SceneObject> controls = SceneObject::create("Controls");
  const pf::Color pad{1, 1, 1, 0.35f};
  struct Button {
    const char* name;
    const char* label;
    float x;
  };
  for (const Button& b : {Button{"Left", "<", 0.02f}, Button{"Right", ">", 0.15f},
                          Button{"Brake", "BRAKE", 0.72f}, Button{"Accel", "GAS", 0.85f}}) {
    Ref<SceneObject> o = trial_screen_texture(b.name, &controls->transform(), {b.x, 0.04f},
                                              {0, 0, 150, 150}, pad, 2);
    trial_caption(*o, {150, 150}, b.label, 36);
  }
  trial_screen::show_controls(false);  // until the intro is over
}

void build_pause_menu(Leveltarget& level) {
  Ref<SceneObject> setup = SceneObject::create("Pausesetup");
  level.Pausesetup = setup;
  pf::Transform* p = &setup->transform();
  trial_screen_texture("Pausebg", p, {0, 0}, {0, 0, 1280, 720}, {0, 0, 0, 0}, 5);
  trial_screen_texture("Pausebox", p, {0.22f, 0.2f}, {0, 0, 720, 430}, {0.1f, 0.15f, 0.3f, 0}, 6);
  struct Item {
    const char* name;
    const char* label;
    float y;
    Vec2 size;
  };
  // They wait off the screen at x 1.5; the pause press brings them in.
  for (const Item& i : {Item{"Pausecontinue", "CONTINUE", 0.62f, {680, 100}},
                        Item{"Pausehome", "HOME", 0.3f, {120, 120}},
                        Item{"Pausereplay", "REPLAY", 0.3f, {120, 120}},
                        Item{"Pausesound", "SOUND", 0.3f, {120, 120}},
                        Item{"Pausemoregames", "MORE", 0.3f, {120, 120}}}) {
    Ref<SceneObject> o = trial_screen_texture(i.name, p, {1.5f, i.y}, {0, 0, i.size.x, i.size.y},
                                              {0.95f, 0.7f, 0.1f, 1}, 7);
    trial_caption(*o, i.size, i.label, 26);
  }
}

void build_help_cards() {
  Ref<SceneObject> help = SceneObject::create("Helptextures");
  struct Card {
    const char* name;
    const char* text;
    float x;
  };
  for (const Card& c :
       {Card{"Accelhelp", "Hold GAS to ride", 0.55f},
        Card{"Brakehelp", "BRAKE slows you down", 0.3f}, Card{"Righthelp", "> leans forward", 0.1f},
        Card{"Lefthelp", "< leans back", 0.3f}, Card{"Boosthelp", "Boost!", 0.35f}}) {
    Ref<SceneObject> o = trial_screen_texture(c.name, &help->transform(), {c.x, -1.5f},
                                              {0, 0, 420, 110}, {0.1f, 0.1f, 0.1f, 0.75f}, 3);
    trial_caption(*o, {420, 110}, c.text, 30);
  }
}

// The failed screen: a title, and three 3D buttons with a dimming plate in front of a camera of
// their own, far out of the ride's way. Home and Replay go through a level-fail page of the
// current game, with its loading screen.
void build_fail_screen() {
  Ref<SceneObject> fail = SceneObject::create("Levelfail");
  auto& music = fail->add<pf::AudioSource>();
  music.clip = sound_clip("Sound/Jingle1");
  auto& screen = fail->add<Levelfail>();
  screen.set_enabled(false);
  pf::Transform* p = &fail->transform();

  trial_screen_text("Failtitle", p, {0.5f, 0.72f}, "YOU CRASHED", 72, pf::TextAlign::MiddleCenter,
                    30);

  Ref<SceneObject> rig = SceneObject::create("FailRig", p);
  rig->transform().set_position({0, 0, 990});
  auto& cam = rig->add<pf::Camera>();
  cam.field_of_view_deg = 50;
  cam.depth = 10;
  Ref<SceneObject> bg = SceneObject::create("Failbg", &rig->transform());
  bg->transform().set_position({0, 0, 1010});
  bg->transform().set_local_scale({60, 40, 0.1f});
  bg->add<pf::BoxCollider3D>(Vec3{1, 1, 1});  // the plate is drawn from its box
  paint(*bg, {0.15f, 0, 0, 0.55f});
  screen.Bg = bg;
  screen.targetCamera = &cam;

  Ref<SceneObject> labels = SceneObject::create("Faillabels", p);
  struct Button {
    const char* name;
    const char* label;
    float x;
  };
  for (const Button& b : {Button{"Home", "HOME", -4.2f}, Button{"Levelreplay", "REPLAY", 0},
                          Button{"Moregames", "MORE", 4.2f}}) {
    Ref<SceneObject> o = SceneObject::create(b.name, &rig->transform());
    o->transform().set_position({b.x, -1.6f, 1000});
    o->add<pf::BoxCollider3D>(Vec3{3.2f, 1.4f, 0.4f});
    paint(*o, {0.95f, 0.7f, 0.1f, 1});
    const Vec3 px = cam.world_to_screen(o->transform().position());
    const float sw = static_cast<float>(pf::input::screen_width());
    const float sh = static_cast<float>(pf::input::screen_height());
    trial_screen_text(std::string(b.name) + " label", &labels->transform(), {px.x / sw, px.y / sh},
                      b.label, 40, pf::TextAlign::MiddleCenter, 31);
  }
  screen.Home = pf::SceneObject::find("Home");
  screen.Replay = pf::SceneObject::find("Levelreplay");
  screen.Moregames = pf::SceneObject::find("Moregames");
  for (pf::Transform* child : p->children()) child->object().set_active(false);

  // The current game's level-fail page carries out Home and Replay; it is never shown here.
  SceneObject& canvas = ui::canvas("TrialCanvas", 50);
  SceneObject& page = ui::page("LevelFailPage", canvas, ui::k_page_colour, false);
  auto& zk = page.add<LevelFail_Zorvak>();
  LoadingPage& loading = ui::loading_screen("LoadingPage", canvas);
  loading.object().set_active(false);
  zk.Loadingset = &loading;
  screen.levelFail_ZKRef = &zk;
}

// Shows the won screen 2 s after the rider reached the level end, and reloads the level from
// its Replay button once the screen answers presses.
class WonScreenCue : public pf::Copyable<WonScreenCue> {
 public:
  static constexpr float k_delay_s = 2;
  Ref<SceneObject> screen;  // the won screen, off until then

  void on_frame() override {
    if (!screen) return;
    if (!screen->active_self()) {
      if (!BodyTriggerCs::Islevelcompleted || Motorcycle_Controller::crashed) return;
      if (*due_ < 0) due_ = pf::time::now() + k_delay_s;
      if (pf::time::now() >= *due_) screen->set_active(true);
      return;
    }
    const Gamewin* won = screen->get<Gamewin>();
    if (won && won->answering() && pf::input::button_pressed(0) &&
        trial_screen::hit("Replay", pf::input::pointer()))
      pf::scene::load(pf::scene::active().name);
  }

 private:
  pf::Fresh<double> due_ = -1;  // game time the screen comes up, s
};

// An opaque plate under a panel that fades in only half way (the won screen's "Box"), so the
// ride behind does not show through the sums: it follows the panel's fade and is solid once the
// panel has reached its end.
class PanelBacking : public pf::Copyable<PanelBacking> {
 public:
  static constexpr float k_panel_end_alpha = 0.5f;
  Ref<pf::ScreenTexture> panel;

  void on_late_frame() override {
    auto* plate = object().get<pf::ScreenTexture>();
    if (!plate || !panel) return;
    plate->color.a = std::clamp(panel->color.a / k_panel_end_alpha, 0.0f, 1.0f);
  }
};

void build_won_screen() {
  Ref<SceneObject> won = SceneObject::create("Gamewin");
  auto& jingle = won->add<pf::AudioSource>();
  jingle.clip = sound_clip("Sound/Jingle0");
  won->add<Gamewin>();
  pf::Transform* p = &won->transform();
  const pf::Color gold{0.95f, 0.7f, 0.1f, 1};
  trial_screen_texture("Bg", p, {0, 0}, {0, 0, 1280, 720}, {0, 0, 0, 0}, 20);
  Ref<SceneObject> box =
      trial_screen_texture("Box", p, {0.25f, 0.2f}, {0, 0, 640, 430}, {0.1f, 0.15f, 0.3f, 0}, 21);
  trial_screen_texture("Boxplate", p, {0.25f, 0.2f}, {0, 0, 640, 430}, {0.14f, 0.2f, 0.36f, 0},
                       20.5f)
      ->add<PanelBacking>()
      .panel = box->get<pf::ScreenTexture>();
  trial_screen_texture("Footerup", p, {0, 1.5f}, {0, 0, 1280, 80}, {0.05f, 0.07f, 0.12f, 0.9f}, 21);
  struct Item {
    const char* name;
    const char* label;
    Vec2 at, size;
  };
  for (const Item& i : {Item{"Title", "LEVEL COMPLETE", {0.33f, 1.5f}, {420, 64}},
                        Item{"Home", "HOME", {0.02f, 1.5f}, {130, 64}},
                        Item{"Replay", "REPLAY", {0.42f, -1.5f}, {220, 90}},
                        Item{"Moregames", "MORE GAMES", {0.62f, -1.5f}, {220, 90}},
                        Item{"Fb", "SHARE", {-1.5f, 0}, {220, 90}}}) {
    Ref<SceneObject> o =
        trial_screen_texture(i.name, p, i.at, {0, 0, i.size.x, i.size.y}, gold, 22);
    trial_caption(*o, i.size, i.label, 30);
  }
  trial_screen_texture("Coins", p, {0.76f, 1.5f}, {0, 0, 44, 44}, {1, 0.85f, 0.2f, 1}, 22);
  Ref<SceneObject> cash =
      trial_screen_texture("Cash", p, {0.8f, 1.5f}, {0, 0, 220, 36}, {0, 0, 0, 0.35f}, 22);
  auto& cash_text = cash->add<pf::ScreenText>();
  cash_text.align = pf::TextAlign::MiddleLeft;
  cash_text.offset = {0, 18 * trial_design_scale()};

  // The sums, on a plate of their own so that the box's fade leaves them clear.
  Ref<SceneObject> sums = trial_screen_texture("Scores", p, {0.25f, 0.2f}, {0, 0, 0, 0}, {}, 23);
  struct Row {
    const char* label;
    const char* value;
    float y;
  };
  for (const Row& r :
       {Row{"LEVEL SCORE", "Scorelevel", 0.52f}, Row{"FLIPS", "Flipsscore", 0.44f},
        Row{"TIME BONUS", "Timebonus", 0.36f}, Row{"TOTAL", "Totallevelscore", 0.26f}}) {
    trial_screen_text(std::string(r.value) + " label", &sums->transform(), {0.3f, r.y}, r.label, 30,
                      pf::TextAlign::MiddleLeft, 24);
    trial_screen_text(r.value, &sums->transform(), {0.58f, r.y}, "", 30, pf::TextAlign::MiddleLeft,
                      24);
  }
  won->set_active(false);
  SceneObject::create("WonScreenCue")->add<WonScreenCue>().screen = won;
}

// A camera of the level on an object named and tagged `name`.
Ref<SceneObject> level_camera(const char* name) {
  Ref<SceneObject> o = SceneObject::create(name);
  o->set_tag(name);
  auto& cam = o->add<pf::Camera>();
  cam.field_of_view_deg = 50;
  cam.far_clip = 400;
  return o;
}

// The intro flight: a second camera over the track along the level's waypoints, 22 m in front
// of it, and the Skip button.
void build_intro(const TrialLevel& level) {
  Ref<SceneObject> flyer = level_camera("Cam2");
  auto& intro = flyer->add<Introcam>();
  Ref<SceneObject> path = SceneObject::create("Introwaypoints");
  float length = 0;
  for (size_t i = 0; i < level.intro.size(); ++i) {
    Ref<SceneObject> w = SceneObject::create("Waypoint" + std::to_string(i), &path->transform());
    w->transform().set_position({level.intro[i].x, level.intro[i].y, -22});
    if (i > 0) length += pf::length(level.intro[i] - level.intro[i - 1]);
    intro.waypoints.push_back(w);
  }
  if (!level.intro.empty())
    flyer->transform().set_position({level.intro[0].x, level.intro[0].y, -22});
  intro.waypointRadius = 0.5f;
  intro.speed = std::max(10.0f, length / k_intro_flight_s);
  const float k = trial_design_scale();
  Ref<SceneObject> skip = trial_screen_texture("Skip", nullptr, {0.02f, 0.86f},
                                               {0, 0, 170 * k, 70 * k}, {0.95f, 0.7f, 0.1f, 1}, 9);
  trial_caption(*skip, {170, 70}, "SKIP >>", 30);
  trial_screen::set_shown(*skip, false);
}
// A trigger on the track: the frame meets it, the rider (a metre up) does not.
void build_mark(const TrialMark& m) {
  using K = TrialMark::Kind;
  switch (m.kind) {
    case K::Booster:
      trigger_box("Booster", "Booster", m.at, {2, 0.35f, 1.2f}, pf::Color{0.1f, 0.9f, 0.4f, 1});
      break;
    case K::Dynamite:
      trigger_box("Dynamite", "Dynamite", m.at, {0.5f, 0.8f, 0.5f}, pf::Color{0.9f, 0.1f, 0.1f, 1});
      break;
    case K::TimeScale:
      trigger_box("Timescale", "Trigger", m.at, {1, 0.7f, 3});
      break;
    case K::BoostCard:
      trigger_box("Boost", "Untagged", m.at, {1, 0.7f, 3});
      break;
    case K::HelpFinish:
      trigger_box("Helpfinish", "Helpfinish", m.at, {1, 0.7f, 3});
      break;
  }
}

// A display tyre on a post standing on `foot`, at the far edge of the track, rolling on the
// spot towards the finish. Only seen: its shapes are switched off.
void build_display_tyre(Vec2 foot) {
  constexpr float k_radius = 0.8f, k_post = 1.4f;
  const float far_edge = t::k_track_depth / 2 - 0.5f;
  Ref<SceneObject> post = SceneObject::create("tyre post");
  post->transform().set_position({foot.x, foot.y, far_edge});
  post->add<pf::BoxCollider3D>(Vec3{0.15f, k_post, 0.15f}, Vec3{0, k_post / 2, 0})
      .set_enabled(false);
  paint(*post, {0.7f, 0.7f, 0.72f, 1});
  Ref<SceneObject> tyre = SceneObject::create("display tyre", &post->transform());
  tyre->transform().set_local_position({0, k_post + k_radius, -0.2f});
  tyre->add<pf::SphereCollider3D>(k_radius).set_enabled(false);
  paint(*tyre, {0.08f, 0.08f, 0.08f, 1});
  tyre->add<tireRevolve>()._z = -4;
}

// The blast a dynamite stick shows: one explosion, moved to the stick that went off.
void build_explosion() {
  Ref<SceneObject> o = SceneObject::create("Explosion");
  auto& blast = o->add<pf::ParticleSystem>();
  blast.play_on_enable = false;
  blast.duration_s = 1.5f;
  tireCamSwitch::objex = &blast;
}

// Two rows of firework marks above the finish.
Ref<SceneObject> firework_row(const char* name, Vec2 finish, float up, float spread) {
  Ref<SceneObject> row = SceneObject::create(name);
  for (int i = -1; i <= 1; ++i) {
    Ref<SceneObject> mark =
        SceneObject::create(std::string(name) + std::to_string(i + 1), &row->transform());
    mark->transform().set_position({finish.x + spread * static_cast<float>(i), finish.y + up, 2});
  }
  return row;
}

// The kill plane, under the lowest ground.
void build_kill_plane(const TrialLevel& level) {
  float lo = level.start.y, left = level.start.x, right = level.finish.x;
  for (const auto& line : level.ground)
    for (Vec2 p : line) {
      lo = std::min(lo, p.y);
      left = std::min(left, p.x);
      right = std::max(right, p.x);
    }
  trigger_box("Crash", "Untagged", {(left + right) / 2, lo - k_kill_plane_depth},
              {right - left + 200, 2, t::k_track_depth});
}

Ref<SceneObject> child_named(SceneObject& root, std::string_view name) {
  for (pf::Transform* c : root.transform().children())
    if (c->object().name() == name) return Ref<SceneObject>(&c->object());
  return {};
}

}  // namespace

Ref<SceneObject> trial_screen_texture(const char* name, pf::Transform* parent, Vec2 anchor,
                                      pf::Rect inset, pf::Color colour, float depth) {
  Ref<SceneObject> o = SceneObject::create(name, parent);
  o->transform().set_position({anchor.x, anchor.y, depth});
  auto& tex = o->add<pf::ScreenTexture>();
  tex.inset = inset;
  tex.color = colour;
  return o;
}

void trial_caption(SceneObject& on, Vec2 size, const char* text, int design_px) {
  const float k = trial_design_scale();
  Ref<SceneObject> o = SceneObject::create(std::string(on.name()) + " text", &on.transform());
  o->transform().set_local_position({0, 0, 0.1f});
  auto& label = o->add<pf::ScreenText>();
  label.text = text;
  label.offset = size * (k * 0.5f);
  label.font_size = std::max(8, static_cast<int>(static_cast<float>(design_px) * k));
  label.align = pf::TextAlign::MiddleCenter;
}

pf::ScreenText& trial_screen_text(const std::string& name, pf::Transform* parent, Vec2 at,
                                  const std::string& text, int design_px, pf::TextAlign align,
                                  float depth) {
  Ref<SceneObject> o = SceneObject::create(name, parent);
  o->transform().set_position({at.x, at.y, depth});
  auto& label = o->add<pf::ScreenText>();
  label.text = text;
  label.font_size =
      std::max(8, static_cast<int>(static_cast<float>(design_px) * trial_design_scale()));
  label.align = align;
  return label;
}

float trial_design_scale() {
  return static_cast<float>(pf::input::screen_width()) / 1280;
}

void build_trial_level(const std::string& scene, const TrialLevel& level,
                       const TrialSceneParts& parts) {
  // A save point belongs to the level it was passed in.
  if (scene != active_trial_scene) triggercheck::savepos = {};
  active_trial_scene = scene;
  SceneObject::create("TrialWorld")->add<TrialWorld>();

  for (const auto& line : level.ground) build_ground(line);
  for (const TrialBlock& b : level.blocks) build_block(b);
  // The rider meets the level end just before the bike reaches the finish line, which takes
  // the rider's crash tests away.
  trigger_box("LevelComplete_End", "Untagged", level.finish - Vec2{k_level_end_lead, 0},
              {1, 8, t::k_track_depth});
  Ref<SceneObject> finish = trigger_box("Finishline", "Finish", level.finish,
                                        {1, 8, t::k_track_depth}, pf::Color{1, 1, 1, 0.35f});
  auto& blast = finish->add<Finishblast>();
  blast.blastobj = firework_row("Blastmarks1", level.finish, 9, 4);
  blast.blastobj2 = firework_row("Blastmarks2", level.finish, 12, 6);
  for (Vec2 s : level.saves) {
    trigger_box("Savepoint1", "Savepoint1", s, {1, 6, t::k_track_depth},
                pf::Color{0.3f, 0.6f, 1, 0.25f});
    trigger_box("savePoint", "Savepoint1", s, {1, 6, t::k_track_depth});
  }
  for (const TrialMark& m : level.marks) build_mark(m);
  for (Vec2 foot : level.tyres) build_display_tyre(foot);
  build_kill_plane(level);
  build_explosion();

  Ref<SceneObject> start = SceneObject::create("Playerpos");
  start->transform().set_position({level.start.x, level.start.y, 0});
  // A replay after a crash past a save point starts there (a reset starts at the start).
  Vec3 spawn = start->transform().position();
  if (triggercheck::savepos != Vec3{} && !Leveltarget::isreset) spawn = triggercheck::savepos;
  Ref<SceneObject> bike =
      pf::res::create(level.bike, {spawn.x, spawn.y + t::k_wheel_radius, 0}, {});
  // The bike on suspension wheels is driven through the current game's overlay.
  const bool overlay = level.bike == "ProBike";
  if (overlay) {
    Ref<SceneObject> controls = pf::res::create("UICamera(Controls)");
    Ref<SceneObject> frame = bike ? child_named(*bike, "body") : Ref<SceneObject>{};
    if (Pro_Bike* drive = frame ? frame->get<Pro_Bike>() : nullptr)
      drive->UICamera = controls ? controls->get_in_children<pf::Camera>(true) : nullptr;
  }

  Ref<SceneObject> main = level_camera(parts.camera);
  main->set_tag("MainCamera");
  auto& chase = main->add<SmoothFollowCs>();
  chase.player = bike ? child_named(*bike, "body") : Ref<SceneObject>{};
  if (overlay && chase.player) chase.player = child_named(*chase.player, "CameraTarget");
  chase.distance = k_chase_distance;
  chase.height = k_chase_height;
  main->transform().set_position({spawn.x, spawn.y + k_chase_height, -k_chase_distance});
  SceneObject::create("Particlepoint", &main->transform());

  if (!overlay) build_controls();
  if (!parts.session) return;
  build_intro(level);
  build_fail_screen();
  build_won_screen();
  if (Leveltarget::scene_tail(scene) == "1") build_help_cards();
  trial_screen_texture("Alpha", nullptr, {0, 0},
                       {0, 0, 1280 * trial_design_scale(), 720 * trial_design_scale()},
                       {0, 0, 0, 0}, 60);

  Ref<SceneObject> target = SceneObject::create("Leveltarget");
  auto& music = target->add<pf::AudioSource>();
  music.clip = sound_clip("Sound/" + level.music);
  music.loop = true;
  auto& lt = target->add<Leveltarget>();
  lt.Score = level.score;
  lt.Targettime = level.targettime;
  lt.countDownSeconds = level.countdown;
  lt.Audiosounds = {music.clip, sound_clip("Sound/Jingle0")};
  build_pause_menu(lt);
}

void register_trial_scenes() {
  register_trial_bike();
  register_pro_bike();
  for (int n = 1; n <= k_trial_level_count; ++n) {
    const std::string name = "LEVEL" + std::to_string(n);
    pf::scene::add(name, [name] {
      std::string error;
      const std::optional<TrialLevel> level = load_trial_level(name, &error);
      if (!level) {
        pf::log::error("trial level not built: " + error);
        return;
      }
      build_trial_level(name, *level);
    });
  }
}

bool is_trial_scene(std::string_view name) {
  for (int n = 1; n <= k_trial_level_count; ++n)
    if (name == "LEVEL" + std::to_string(n)) return true;
  return false;
}

pf::KeyTargets trial_keys() {
  return {{pf::Key::Up, "Accel"},
          {pf::Key::Space, "Accel"},
          {pf::Key::Down, "Brake"},
          {pf::Key::Left, "Left"},
          {pf::Key::Right, "Right"}};
}

bool trial_level_active() {
  return !active_trial_scene.empty() && pf::scene::active().name == active_trial_scene;
}

std::string trial_report() {
  Ref<Gamewin> won = SceneObject::find_of_type<Gamewin>();
  const auto* fail =
      Leveltarget::Levelfailobj ? Leveltarget::Levelfailobj->get<Levelfail>() : nullptr;
  const char* result = won                       ? "won"
                       : fail && fail->enabled() ? "failed"
                       : Finishblast::isfinished ? "finished"
                                                 : "unfinished";
  const int score = won ? won->total() : Motorcycle_Controller::score;
  return "trial " + pf::scene::active().name + ": " + result + "\nscore: " + std::to_string(score);
}

}  // namespace content
