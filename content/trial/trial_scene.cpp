// Builds the trial level scenes: track pieces from the track file, the bike, the level object
// with its screen textures, and the view.
#include "content/trial/trial_scene.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

#include "content/sound/level_sound.hpp"
#include "content/trial/trial_bike.hpp"
#include "content/trial/trial_tuning.hpp"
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
#include "platform/render/renderer.hpp"
#include "platform/ui/screen_elements.hpp"
#include "trial/finish_line.hpp"
#include "trial/finishblast.hpp"
#include "trial/introcam.hpp"
#include "trial/levelfail.hpp"
#include "trial/leveltarget.hpp"
#include "trial/motorcycle_controller.hpp"

namespace content {
namespace {

using pf::Ref;
using pf::SceneObject;
using pf::Vec2;
using pf::Vec3;
namespace t = trial_tuning;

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

// A side view that follows the frame. Until the intro flight exists it also marks the intro as
// over at the level's first frame, so the countdown and the help cards start.
class TrialView : public pf::Copyable<TrialView> {
 public:
  Vec3 offset{3, 1.2f, -14};  // from the frame, m

  void on_start() override {
    Introcam::isskiped = true;
    Introcam::nowstart = true;
    Leveltarget::ResetTimer();
    // The controls come on when the intro ends, as the flight would show them.
    if (Ref<SceneObject> controls = SceneObject::find("Controls"))
      for (pf::ScreenElement* e : controls->get_all_in_children<pf::ScreenElement>(true))
        e->set_enabled(true);
    follow(1);
  }
  void on_late_frame() override { follow(std::min(1.0f, pf::time::delta() * 4)); }

 private:
  Ref<SceneObject> bike_;  // the trial bike's frame, which the view follows
  void follow(float f) {
    if (!bike_) bike_ = SceneObject::find("body");  // looked up again only once it is gone
    if (!bike_) return;
    const Vec3 want = bike_->transform().position() + offset;
    const Vec3 at = transform().position();
    transform().set_position(at + (want - at) * f);
  }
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

Ref<SceneObject> trigger_box(const char* name, const char* tag, Vec2 foot, Vec3 size) {
  Ref<SceneObject> o = SceneObject::create(name);
  o->set_tag(tag);
  o->transform().set_position({foot.x, foot.y + size.y / 2, 0});
  o->add<pf::BoxCollider3D>(size).set_trigger(true);
  return o;
}

// ---- Screen textures, laid out in design pixels of a 1280x720 screen --------------------------

Ref<SceneObject> screen_texture(const char* name, pf::Transform* parent, Vec2 anchor,
                                pf::Rect inset, pf::Color colour, float depth = 1) {
  Ref<SceneObject> o = SceneObject::create(name, parent);
  o->transform().set_position({anchor.x, anchor.y, depth});
  auto& tex = o->add<pf::ScreenTexture>();
  tex.inset = inset;
  tex.color = colour;
  return o;
}

// A caption in the middle of a texture of `size` design pixels, sized for this screen.
void caption(SceneObject& on, Vec2 size, const char* text, int design_px) {
  const float k = static_cast<float>(pf::input::screen_width()) / 1280;
  Ref<SceneObject> o = SceneObject::create(std::string(on.name()) + " text", &on.transform());
  o->transform().set_local_position({0, 0, 0.1f});
  auto& label = o->add<pf::ScreenText>();
  label.text = text;
  label.offset = size * (k * 0.5f);
  label.font_size = std::max(8, static_cast<int>(static_cast<float>(design_px) * k));
  label.align = pf::TextAlign::MiddleCenter;
}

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
    Ref<SceneObject> o =
        screen_texture(b.name, &controls->transform(), {b.x, 0.04f}, {0, 0, 150, 150}, pad, 2);
    caption(*o, {150, 150}, b.label, 36);
  }
  // Hidden until the intro is over.
  for (pf::ScreenElement* e : controls->get_all_in_children<pf::ScreenElement>(true))
    e->set_enabled(false);
}

void build_pause_menu(Leveltarget& level) {
  Ref<SceneObject> setup = SceneObject::create("Pausesetup");
  level.Pausesetup = setup;
  pf::Transform* p = &setup->transform();
  screen_texture("Pausebg", p, {0, 0}, {0, 0, 1280, 720}, {0, 0, 0, 0}, 5);
  screen_texture("Pausebox", p, {0.22f, 0.2f}, {0, 0, 720, 430}, {0.1f, 0.15f, 0.3f, 0}, 6);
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
    Ref<SceneObject> o = screen_texture(i.name, p, {1.5f, i.y}, {0, 0, i.size.x, i.size.y},
                                        {0.95f, 0.7f, 0.1f, 1}, 7);
    caption(*o, i.size, i.label, 26);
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
    Ref<SceneObject> o = screen_texture(c.name, &help->transform(), {c.x, -1.5f}, {0, 0, 420, 110},
                                        {0.1f, 0.1f, 0.1f, 0.75f}, 3);
    caption(*o, {420, 110}, c.text, 30);
  }
}

void build_fail_screen() {
  Ref<SceneObject> fail = SceneObject::create("Levelfail");
  auto& screen = fail->add<Levelfail>();
  screen.set_enabled(false);
  pf::Transform* p = &fail->transform();
  const float sw = static_cast<float>(pf::input::screen_width());
  const float sh = static_cast<float>(pf::input::screen_height());
  screen_texture("Failbg", p, {0, 0}, {0, 0, sw, sh}, {0.3f, 0, 0, 0.45f}, 8);
  Ref<SceneObject> title = screen_texture("Failtitle", p, {0.3f, 0.55f}, {0, 0, 0, 0}, {}, 9);
  caption(*title, {512, 120}, "YOU CRASHED", 64);
  // Fitted by nothing: the failed screen's own sizes follow the screen width here.
  const float k = sw / 1280;
  for (auto [name, label, x] :
       {std::tuple{"LevelReplay", "REPLAY", 0.36f}, std::tuple{"LevelHome", "HOME", 0.54f}}) {
    Ref<SceneObject> o =
        screen_texture(name, p, {x, 0.3f}, {0, 0, 160 * k, 90 * k}, {0.95f, 0.7f, 0.1f, 1}, 9);
    caption(*o, {160, 90}, label, 28);
  }
  for (pf::ScreenElement* e : fail->get_all_in_children<pf::ScreenElement>(true))
    e->set_enabled(false);
}

std::string active_trial_scene;  // the trial level a run is in; empty for none

}  // namespace

void build_trial_level(const std::string& scene, const TrialLevel& level) {
  active_trial_scene = scene;
  SceneObject::create("TrialWorld")->add<TrialWorld>();

  Ref<SceneObject> camera = SceneObject::create("MainCamera");
  camera->set_tag("MainCamera");
  auto& cam = camera->add<pf::Camera>();
  cam.field_of_view_deg = 50;
  cam.far_clip = 400;
  camera->add<TrialView>();
  camera->transform().set_position({level.start.x, level.start.y, -14});
  Ref<SceneObject> particle_point = SceneObject::create("Particlepoint", &camera->transform());

  for (const auto& line : level.ground) build_ground(line);
  for (const TrialBlock& b : level.blocks) build_block(b);
  trigger_box("LevelComplete_End", "Finish", level.finish, {1, 8, t::k_track_depth})
      ->add<FinishLine>();
  for (Vec2 s : level.saves) trigger_box("Savepoint1", "Savepoint1", s, {1, 6, t::k_track_depth});

  Ref<SceneObject> start = SceneObject::create("Playerpos");
  start->transform().set_position({level.start.x, level.start.y, 0});
  pf::res::create("TrialBike", {level.start.x, level.start.y + t::k_wheel_radius, 0}, {});

  build_controls();
  build_fail_screen();
  if (Leveltarget::scene_tail(scene) == "1") build_help_cards();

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
  const char* result = Finishblast::isfinished          ? "finished"
                       : Motorcycle_Controller::crashed ? "crashed"
                                                        : "unfinished";
  return "trial " + pf::scene::active().name + ": " + result +
         "\nscore: " + std::to_string(Motorcycle_Controller::score);
}

}  // namespace content
