// Builds a theme scene around the chosen level's layout.
#include "content/theme/theme_scene.hpp"

#include <filesystem>
#include <memory>
#include <optional>

#include "content/art/icons.hpp"
#include "content/bike/bike_template.hpp"
#include "content/bike/bike_tuning.hpp"
#include "content/bike/outfits.hpp"
#include "content/levels/level_file.hpp"
#include "content/sound/level_sound.hpp"
#include "content/theme/level_ui.hpp"
#include "content/theme/motion_content.hpp"
#include "content/theme/mover_content.hpp"
#include "content/theme/scenery_content.hpp"
#include "content/theme/theme_look.hpp"
#include "content/theme/track_content.hpp"
#include "content/ui/ui_kit.hpp"
#include "menus/level_components.hpp"
#include "menus/level_pages.hpp"
#include "menus/missionselectionpage.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics3d/body3d.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/physics3d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/renderer.hpp"
#include "platform/ui/ui_graphics.hpp"
#include "platform/ui/ui_layout.hpp"
#include "ride/bike_upgrade.hpp"
#include "ride/camfollow.hpp"
#include "ride/crash.hpp"
#include "ride/game_controller.hpp"
#include "ride/game_effects_controler.hpp"
#include "ride/help.hpp"
#include "ride/level_finish_trigger.hpp"
#include "ride/pickups.hpp"
#include "ride/rbike.hpp"
#include "ride/sound_manager.hpp"

namespace content {
namespace {

constexpr int k_layouts_per_theme = 10;

using pf::Ref;
using pf::SceneObject;

// A burst of particles that removes itself once it has played.
SceneObject& build_effect(const char* name, float duration_s) {
  Ref<SceneObject> fx = SceneObject::create(name);
  auto& ps = fx->add<pf::ParticleSystem>();
  ps.duration_s = duration_s;
  fx->add<pf::MeshRenderer>().set_shared_materials({pf::make_material(name, {1, 0.8f, 0.2f, 1})});
  return *fx;
}

class RemoveAfter : public pf::Copyable<RemoveAfter> {
 public:
  float delay_s = 3;
  void on_start() override { SceneObject::destroy(object(), delay_s); }
};

void register_effects() {
  pf::res::add_template("Effects/Confetti", []() -> SceneObject& {
    SceneObject& fx = build_effect("Confetti", 2);
    fx.add<RemoveAfter>();
    return fx;
  });
  pf::res::add_template("Effects/Firework", []() -> SceneObject& {
    SceneObject& fx = build_effect("Firework", 1.5f);
    fx.add<RemoveAfter>();
    return fx;
  });
}

// Holds the bike and starts the countdown as the level opens.
class LevelStart : public pf::Copyable<LevelStart> {
 public:
  void on_create() override { BikeUpgrade::IsGamePaused = true; }
  void on_start() override {
    if (BikeUpgrade::Instance) BikeUpgrade::Instance->StartGame();
  }
};

// The countdown's big centred text on a screen canvas of its own.
pf::UiText& build_start_text() {
  Ref<SceneObject> canvas = SceneObject::create("CountdownCanvas");
  canvas->add<pf::UiCanvas>().sort_order = 10;
  Ref<SceneObject> label = SceneObject::create("StartText", &canvas->transform());
  auto& rect = label->add<pf::UiRect>();
  rect.set_stretch({0, 0}, {1, 1});
  auto& text = label->add<pf::UiText>();
  text.font_size = 140;
  text.align = pf::TextAlign::MiddleCenter;
  text.color = {1, 0.85f, 0.1f, 1};
  text.raycast_target = false;
  return text;
}

constexpr float k_camera_fov_deg = 60;
constexpr float k_lens_back_m = 9;

// One control hint: a panel with a line of text, hidden until the help shows it.
pf::Transform& hint(SceneObject& help, const char* name, const char* text) {
  pf::UiImage& panel =
      content::ui::image(name, help, {0.5f, 0.5f}, {620, 90}, {}, {0.05f, 0.05f, 0.1f, 0.8f});
  panel.raycast_target = false;
  content::ui::label(std::string(name) + "Text", panel.object(), {0.5f, 0.5f}, {540, 80}, {}, text,
                     36)
      .raycast_target = false;
  panel.object().set_active(false);
  return panel.transform();
}

// The first level's control hints above the bike (a touch on them puts them
// away) and the floating text of the pick-ups near the top.
void build_help_and_info() {
  SceneObject& canvas = content::ui::canvas("HelpCanvas", 12);
  pf::UiImage& area =
      content::ui::image("Help", canvas, {0.5f, 0.7f}, {600, 100}, {}, {0, 0, 0, 0});
  auto& help = area.object().add<Help>();
  help.forwardbtn = &hint(area.object(), "HintForward", "THROTTLE: BOTTOM RIGHT BUTTON");
  help.backwardbtn = &hint(area.object(), "HintBackward", "BRAKE: THE BUTTON LEFT OF IT");
  help.leftlean = &hint(area.object(), "HintLeanBack", "LEAN BACK: BOTTOM LEFT BUTTON");
  help.rightlean = &hint(area.object(), "HintLeanForward", "LEAN FORWARD: THE BUTTON RIGHT OF IT");

  pf::UiText& info =
      content::ui::label("InfoText", canvas, {0.5f, 0.8f}, {600, 80}, {}, "BONUS!", 56);
  info.color = {0.3f, 1, 0.6f, 1};
  info.raycast_target = false;
  info.object().add<InfoText>();
}

// Solid level geometry is 2D for the ride and 3D for whatever tumbles after a crash.
constexpr float k_slab_depth = 3;  // m along z

void add_ground_3d(SceneObject& o, const std::vector<pf::Vec2>& line) {
  const pf::Mesh slab = pf::Mesh::ribbon("", line, k_slab_depth);
  o.add<pf::MeshCollider3D>().set_mesh(slab.vertices(), slab.indices());
}

// The mesh of a plank of size w x h, shared by every plank of that size.
std::string plank_mesh(pf::Vec2 size) {
  const std::string name = "Mesh/Plank " + pf::to_string(size);
  if (!pf::res::exists(name)) {
    const float x = size.x / 2, y = size.y / 2;
    pf::add_mesh(pf::Mesh::prism(name, {{-x, -y}, {x, -y}, {x, y}, {-x, y}}, k_slab_depth));
  }
  return name;
}

// A plank is a piece of the track whose one part holds a 2D collider for the ride and a mesh
// for the 3D tumble.
void build_plank(const LevelBox& b, const std::shared_ptr<pf::Material>& look,
                 pf::Transform* parent) {
  Ref<SceneObject> piece = SceneObject::create("Plank", parent);
  piece->transform().set_position({b.centre.x, b.centre.y, 0});
  piece->add<CollisionConverter>();
  Ref<SceneObject> part = SceneObject::create("PlankPart", &piece->transform());
  auto& r = part->add<pf::MeshRenderer>();
  r.mesh = plank_mesh(b.size);
  r.set_shared_materials({look});
  // The plank is a bridge: it hangs in place until a crashed bike tumbling over it leaves it,
  // and then it falls (convex, so it can fall as a body).
  part->set_tag("Bridge");
  if (pf::MeshCollider3D* mesh = pf::add_mesh_collider_from_renderer(*part)) mesh->set_convex(true);
  auto& bridge = part->add<pf::Body3D>();
  bridge.set_kinematic(true);
  bridge.set_gravity(false);
  bridge.set_mass(tuning::k_plank_mass);
  Ref<SceneObject> holder = SceneObject::create("PlankCollider", &part->transform());
  holder->add<pf::BoxCollider2D>(b.size).set_friction(tuning::k_ground_friction);
  holder->add<pf::MeshRenderer>().set_shared_materials({look});
}

// A chain of links hanging from a fixed anchor; three breaks anywhere end its breaking.
void build_chain(const LevelChain& c, const std::shared_ptr<pf::Material>& look,
                 pf::Transform* parent) {
  constexpr float k_link = 0.5f;  // m
  // Made when a chain first breaks.
  if (!pf::res::exists("Sound/ChainBreak"))
    pf::audio::add_clip(std::make_unique<pf::AudioClip>(
        "Sound/ChainBreak",
        [] { return pf::AudioClip::noise("", 0.25f, 0.6f, 7)->shared_samples(); },
        pf::AudioClip::k_default_sample_rate));
  Ref<SceneObject> chain = SceneObject::create("Chain", parent);
  chain->transform().set_position({c.anchor.x, c.anchor.y, 0});
  Ref<SceneObject> anchor = SceneObject::create("ChainAnchor", &chain->transform());
  anchor->add<pf::Body2D>().set_type(pf::BodyType2D::Static);
  pf::Body2D* above = anchor->get<pf::Body2D>();
  for (int i = 0; i < c.links; ++i) {
    Ref<SceneObject> link =
        SceneObject::create("ChainLink" + std::to_string(i + 1), &chain->transform());
    link->transform().set_local_position({0, -k_link * (static_cast<float>(i) + 0.5f), 0});
    link->add<pf::BoxCollider2D>(pf::Vec2{0.15f, k_link * 0.9f});
    link->add<pf::MeshRenderer>().set_shared_materials({look});
    auto& body = link->add<pf::Body2D>();
    body.set_mass(2);
    auto& hinge = link->add<pf::HingeJoint2D>();
    hinge.set_anchor({0, k_link / 2});
    hinge.set_connected_body(above);
    auto& breakable = link->add<Breakable>();
    breakable.limitBreakCount = true;
    breakable.chainBreakSound = pf::res::load<pf::AudioClip>("Sound/ChainBreak");
    above = &body;
  }
}

// A trigger volume that shows nothing in play.
pf::BoxCollider2D& hidden_trigger(SceneObject& o, pf::Vec2 size) {
  auto& c = o.add<pf::BoxCollider2D>(size);
  c.set_trigger(true);
  o.add<pf::MeshRenderer>().set_enabled(false);
  return c;
}

// The icon `picture`, `size` m square, centred `offset` m from the item.
void icon(SceneObject& o, const Ref<pf::Texture>& picture, float size, pf::Vec2 offset = {}) {
  Ref<SceneObject> look = SceneObject::create(o.name() + "Look", &o.transform());
  look->transform().set_local_position({offset.x, offset.y, 0});
  auto& sprite = look->add<pf::SpriteRenderer>();
  sprite.sprite = art::sprite_of(picture);
  sprite.size = {size, size};
}

// The things the bike picks up or passes: stars, pick-ups, bombs, save points and the camera's
// view volumes.
void build_track_items(const LevelLayout& level, pf::Transform* parent) {
  for (pf::Vec2 at : level.stars) {
    Ref<SceneObject> star = SceneObject::create("Star", parent);
    star->transform().set_position({at.x, at.y, 0});
    icon(*star, art::star(true), 1.1f);
    Ref<SceneObject> trigger = SceneObject::create("StarTrigger", &star->transform());
    hidden_trigger(*trigger, {1, 2.5f});
    trigger->add<BikeTrigger>().Type = BikeTrigger::triggerType::isStar;
  }
  for (pf::Vec2 at : level.pickups) {
    Ref<SceneObject> pickup = SceneObject::create("Pickup", parent);
    pickup->transform().set_position({at.x, at.y, 0});
    icon(*pickup, art::coin(), 0.8f);
    pickup->add<pf::CircleCollider2D>(0.4f).set_trigger(true);
    pickup->add<pf::MeshRenderer>().set_enabled(false);
    pickup->add<GainCoinScript>();
  }
  for (pf::Vec2 at : level.bombs) {
    Ref<SceneObject> bomb = SceneObject::create("Bomb", parent);
    bomb->set_tag("Bomb");
    bomb->transform().set_position({at.x, at.y, 0});
    bomb->add<pf::CircleCollider2D>(0.35f).set_trigger(true);
    bomb->add<pf::MeshRenderer>().set_enabled(false);
    bomb->add<BikeTrigger>();
    // The icon's ball on the trigger's circle, and the spark at the end of its fuse.
    icon(*bomb, art::bomb(), 0.9f, {0.03f, 0.08f});
    Ref<SceneObject> fuse = SceneObject::create("BombFuse", &bomb->transform());
    fuse->transform().set_local_position({0.25f, 0.47f, 0});
    auto& spark = fuse->add<pf::SpriteRenderer>();
    spark.size = {0.12f, 0.2f};
    spark.color = {1, 0.4f, 0.1f, 1};
  }
  for (pf::Vec2 at : level.savepoints) {
    Ref<SceneObject> post = SceneObject::create("SavePoint", parent);
    post->transform().set_position({at.x, at.y, 0});
    Ref<SceneObject> pole = SceneObject::create("SavePointPole", &post->transform());
    pole->transform().set_local_position({0, 1.5f, 0.5f});
    auto& pole_look = pole->add<pf::SpriteRenderer>();
    pole_look.size = {0.1f, 3};
    pole_look.color = {0.9f, 0.9f, 0.9f, 1};
    Ref<SceneObject> flag = SceneObject::create("SavePointFlag", &post->transform());
    flag->transform().set_local_position({0.4f, 2.7f, 0.5f});
    auto& flag_look = flag->add<pf::SpriteRenderer>();
    flag_look.size = {0.7f, 0.45f};
    flag_look.color = {0.1f, 0.8f, 0.3f, 1};
    Ref<SceneObject> trigger = SceneObject::create("SavePointTrigger", &post->transform());
    hidden_trigger(*trigger, {1, 5});
    trigger->add<BikeTrigger>().Type = BikeTrigger::triggerType::isSavePoint;
  }
  for (const LevelView& v : level.views) {
    Ref<SceneObject> volume = SceneObject::create("ViewTrigger", parent);
    volume->set_tag(v.tag);
    volume->transform().set_position({v.box.centre.x, v.box.centre.y, 0});
    volume->add<pf::BoxCollider3D>(pf::Vec3{v.box.size.x, v.box.size.y, k_slab_depth})
        .set_trigger(true);
    volume->add<pf::MeshRenderer>().set_enabled(false);
  }
}

// The highest ground of the layout under (x, below_y), or nothing: how roofs are told from
// blocks (a roof has room to ride under it).
std::optional<float> ground_under(const LevelLayout& level, float x, float below_y) {
  std::optional<float> best;
  for (const auto& line : level.ground)
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      const pf::Vec2 a = line[i], b = line[i + 1];
      if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x) || a.x == b.x) continue;
      const float y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
      if (y <= below_y && (!best || y > *best)) best = y;
    }
  return best;
}

// One level's layout under `parent`: its track, its pieces, its finish line and its spawn point.
void build_layout(const LevelLayout& level, pf::Transform* parent, const ThemeLook& theme) {
  constexpr float k_roof_clearance = 1.5f;  // m of room under a block that makes it a roof
  const auto ground_look = ground_material(theme);
  build_drop_sets(level, parent);
  for (const auto& line : level.ground) build_ground(line, parent, ground_look);
  for (const LevelBox& b : level.boxes) {
    Ref<SceneObject> o = SceneObject::create("Block", parent);
    o->transform().set_position({b.centre.x, b.centre.y, 0});
    o->transform().set_euler({0, 0, b.angle_deg});
    o->add<pf::BoxCollider2D>(b.size).set_friction(tuning::k_ground_friction);
    o->add<pf::BoxCollider3D>(pf::Vec3{b.size.x, b.size.y, k_slab_depth});
    const float underside = b.centre.y - b.size.y / 2;
    const std::optional<float> floor = ground_under(level, b.centre.x, underside);
    const bool roof = floor && underside - *floor >= k_roof_clearance;
    o->add<pf::MeshRenderer>().set_shared_materials(
        {roof ? roof_material(theme, b.size) : block_material(theme, b.size)});
  }
  for (const std::vector<pf::Vec2>& outline : level.solids) {
    // Meshes are shared by outline, so a layout read again reuses its own.
    std::string mesh_name = "Mesh/Solid";
    for (pf::Vec2 p : outline) mesh_name += " " + pf::to_string(p);
    if (!pf::res::exists(mesh_name))
      pf::add_mesh(pf::Mesh::prism(mesh_name, outline, k_slab_depth));
    const Ref<pf::Mesh> mesh = pf::res::load<pf::Mesh>(mesh_name);
    Ref<SceneObject> o = SceneObject::create("Block", parent);
    o->add<pf::EdgeChainCollider2D>(outline, true).set_friction(tuning::k_ground_friction);
    o->add<pf::MeshCollider3D>().set_mesh(mesh->vertices(), mesh->indices());
    auto& r = o->add<pf::MeshRenderer>();
    r.mesh = mesh_name;
    r.set_shared_materials({ground_look});
  }
  for (const LevelBox& b : level.planks) build_plank(b, plank_material(theme, b.size), parent);
  for (const LevelBox& b : level.water) {
    Ref<SceneObject> o = SceneObject::create("waterTrigger", parent);
    o->transform().set_position({b.centre.x, b.centre.y, 0});
    o->add<pf::BoxCollider2D>(b.size).set_trigger(true);
    o->add<pf::MeshRenderer>().set_shared_materials({water_material(theme, b.size)});
  }
  const auto steel = chain_material(theme);
  for (const LevelChain& c : level.chains) build_chain(c, steel, parent);
  build_track_items(level, parent);
  // The line is tall, and its origin stands well above the ground, where the celebration
  // (anchored 6 below it) lands at the rider's height.
  Ref<SceneObject> finish = SceneObject::create("FinishLine", parent);
  finish->transform().set_position({level.finish.x, level.finish.y + 7, 0});
  auto& line = finish->add<pf::BoxCollider2D>(pf::Vec2{1, 16});
  line.set_trigger(true);
  finish->add<pf::MeshRenderer>().set_enabled(false);  // the banner shows where it is
  finish->add<LevelFinishTrigger>();
  build_finish_banner(level.finish, parent);
  build_track_pieces(level, parent);
  build_movers(level, parent);
  build_motions(level, parent);
  build_opponent(level, parent);
  build_scenery(level, parent, theme);
  Ref<SceneObject> marker = SceneObject::create("Bikeinstantiationpos", parent);
  marker->transform().set_position({level.start.x, level.start.y, 0});
  marker->add<Bikeinstantiationpos>();
}

// A theme scene: the level controller, its pages and effects, the sound service, the spawner
// and the layouts of the levels first_level, first_level + 2, ...
void build_theme(const char* theme, int first_level) {
  // The chase camera moves the rig; the lens sits behind it on the line the rig aims along, so
  // the chase distances frame a stretch of track wide enough to ride by.
  Ref<SceneObject> rig = SceneObject::create("Main Camera");
  rig->add<Camfollow>();
  Ref<SceneObject> lens = SceneObject::create("CameraLens", &rig->transform());
  lens->set_tag("MainCamera");
  lens->transform().set_local_position({0, 0, -k_lens_back_m});
  auto& camera = lens->add<pf::Camera>();
  camera.field_of_view_deg = k_camera_fov_deg;
  const ThemeLook& look = theme_look(first_level % 2 == 1 ? Theme::Canyon : Theme::City);
  add_backdrop(*lens, look);

  build_level_sound();

  Ref<SceneObject> effects = SceneObject::create("GameEffects");
  auto& fx = effects->add<GameEffectsControler>();
  fx.particleSystems = {pf::res::get_template("Effects/Confetti")};
  fx.EndParticleEffects = {pf::res::get_template("Effects/Firework"),
                           pf::res::get_template("Effects/Firework"),
                           pf::res::get_template("Effects/Firework")};
  Ref<SceneObject> sparkle = SceneObject::create("StarEffect");
  sparkle->transform().set_position({0, -1000, 0});  // out of sight until a pick-up is taken
  sparkle->add<pf::ParticleSystem>().looping = true;
  fx.stareffparent = sparkle;

  Ref<SceneObject> controller = SceneObject::create("GameController");
  auto& gc = controller->add<GameController>();
  build_level_pages(gc);
  ui::fps_corner();

  // The spawner before the layouts: a layout's spawn point spawns the bike when it is shown.
  Ref<SceneObject> spawner = SceneObject::create("BikeUpgrade");
  auto& spawn = spawner->add<BikeUpgrade>();
  spawn.helmets = outfit_textures(OutfitSlot::Helmet);
  spawn.jackets = outfit_textures(OutfitSlot::Jacket);
  spawn.pants = outfit_textures(OutfitSlot::Pants);
  spawn.StartText = &build_start_text();

  // The scene's ten layouts, hidden; the layout switch shows the chosen one at the first frame.
  Ref<SceneObject> levels = SceneObject::create("Levels");
  auto& enabler = levels->add<Enablelevelcomponents>();
  for (int slot = 0; slot < k_layouts_per_theme; ++slot) {
    const int number = 2 * slot + first_level;
    std::string error;
    std::optional<LevelLayout> level = load_level(number, &error);
    if (!level) {
      if (std::filesystem::exists(level_file(number)))
        pf::log::error(std::string(theme) + ": level " + std::to_string(number) + ": " + error);
      enabler.Alllevels.emplace_back();
      continue;
    }
    Ref<SceneObject> layout =
        SceneObject::create("Level" + std::to_string(number), &levels->transform());
    layout->set_active(false);
    build_layout(*level, &layout->transform(), look);
    enabler.Alllevels.emplace_back(&layout->transform());
  }
  build_help_and_info();
  SceneObject::create("LevelStart")->add<LevelStart>();
}

}  // namespace

pf::Ref<pf::SceneObject> build_ground(const std::vector<pf::Vec2>& line, pf::Transform* parent,
                                      std::shared_ptr<pf::Material> look) {
  static const auto plain = pf::make_material("Ground", {0.35f, 0.55f, 0.25f, 1});
  if (!look) look = plain;
  Ref<SceneObject> g = SceneObject::create("Ground", parent);
  g->add<pf::EdgeChainCollider2D>(line).set_friction(tuning::k_ground_friction);
  add_ground_3d(*g, line);
  g->add<pf::MeshRenderer>().set_shared_materials({look});
  return g;
}

void configure_physics() {
  pf::Physics2DSettings physics;
  physics.gravity = {0, -tuning::k_gravity};
  physics.velocity_iterations = tuning::k_velocity_iterations;
  physics.position_iterations = tuning::k_position_iterations;
  auto& p2 = pf::Engine::current().system<pf::Physics2D>();
  p2.set_settings(physics);
  p2.set_layers_collide(k_layer_bikes2d, k_layer_bikes2d, false);
  for (int l = 1; l < pf::Physics2D::k_layer_count; ++l)
    p2.set_layers_collide(tuning::k_layer_scenery2d, l, false);
  auto& p3 = pf::Engine::current().system<pf::Physics3D>();
  pf::Physics3DSettings physics3d = p3.settings();
  physics3d.solver_iterations = tuning::k_solver_iterations_3d;
  p3.set_settings(physics3d);
  p3.set_layer_name(k_layer_rider, "Rider");
  p3.set_layer_name(k_layer_bike3d, "BikeBody");
  p3.set_layer_name(k_layer_controls, "Controls");
  p3.set_layer_name(k_layer_ragdoll, "Ragdoll");
  for (int l = 0; l < pf::Physics3D::k_layer_count; ++l) {
    p3.set_layers_collide(k_layer_rider, l, false);
    if (l != k_layer_controls) p3.set_layers_collide(k_layer_controls, l, false);
    // The ragdoll falls on the ground and tumbles against its bike's 3D body, nothing else.
    if (l != 0 && l != k_layer_bike3d) p3.set_layers_collide(k_layer_ragdoll, l, false);
  }
}

bool level_has_layout(int number, std::string* error) {
  return load_level(number, error).has_value();
}

void register_theme_scenes() {
  register_effects();
  register_intro_set();
  pf::scene::add("THEME3", [] { build_theme("THEME3", 1); });
  pf::scene::add("theme new_001", [] { build_theme("theme new_001", 2); });
}

}  // namespace content
