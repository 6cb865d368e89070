// Builds a theme scene around the chosen level's layout.
#include "content/theme/theme_scene.hpp"

#include <memory>

#include "content/bike/bike_template.hpp"
#include "content/bike/bike_tuning.hpp"
#include "content/levels/level_file.hpp"
#include "menus/level_pages.hpp"
#include "menus/missionselectionpage.hpp"
#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics2d/physics2d.hpp"
#include "platform/physics3d/physics3d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/material.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/renderer.hpp"
#include "ride/game_controller.hpp"
#include "ride/game_effects_controler.hpp"
#include "ride/level_finish_trigger.hpp"
#include "ride/rbike.hpp"
#include "ride/sound_manager.hpp"

namespace content {
namespace {

using pf::Ref;
using pf::SceneObject;

// Keeps the main camera a little ahead of the current bike.
class ChaseView : public pf::Copyable<ChaseView> {
 public:
  pf::Vec3 offset{4, 1.5f, -10};
  void on_late_frame() override {
    if (!RBike::obj) return;
    const pf::Vec3 p = RBike::obj->transform().position();
    transform().set_position(p + offset);
  }
};

std::shared_ptr<pf::Material> material(const char* name, pf::Color c) {
  auto m = std::make_shared<pf::Material>();
  m->name = name;
  m->color = c;
  return m;
}

// A burst of particles that removes itself once it has played.
SceneObject& build_effect(const char* name, float duration_s) {
  Ref<SceneObject> fx = SceneObject::create(name);
  auto& ps = fx->add<pf::ParticleSystem>();
  ps.duration_s = duration_s;
  fx->add<pf::MeshRenderer>().set_shared_materials({material(name, {1, 0.8f, 0.2f, 1})});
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

template <class Page>
Page& page(const char* name) {
  Ref<SceneObject> o = SceneObject::create(name);
  o->set_active(false);
  return o->add<Page>();
}

void build_layout(const LevelLayout& level) {
  const auto ground_look = material("Ground", {0.35f, 0.55f, 0.25f, 1});
  for (const auto& line : level.ground) {
    Ref<SceneObject> g = SceneObject::create("Ground");
    g->add<pf::EdgeChainCollider2D>(line).set_friction(tuning::k_ground_friction);
    g->add<pf::MeshRenderer>().set_shared_materials({ground_look});
  }
  for (const LevelBox& b : level.boxes) {
    Ref<SceneObject> o = SceneObject::create("Block");
    o->transform().set_position({b.centre.x, b.centre.y, 0});
    o->add<pf::BoxCollider2D>(b.size).set_angle(b.angle_deg);
    o->add<pf::MeshRenderer>().set_shared_materials({ground_look});
  }
  // The line is tall, and its origin stands well above the ground, where the celebration
  // (anchored 6 below it) lands at the rider's height.
  Ref<SceneObject> finish = SceneObject::create("FinishLine");
  finish->transform().set_position({level.finish.x, level.finish.y + 7, 0});
  auto& line = finish->add<pf::BoxCollider2D>(pf::Vec2{1, 16});
  line.set_trigger(true);
  finish->add<pf::MeshRenderer>().set_shared_materials({material("Finish", {1, 1, 1, 0.5f})});
  finish->add<LevelFinishTrigger>();
}

void build_theme(const char* theme) {
  pf::Physics2DSettings physics;
  physics.gravity = {0, -tuning::k_gravity};
  physics.velocity_iterations = tuning::k_velocity_iterations;
  physics.position_iterations = tuning::k_position_iterations;
  pf::Engine::current().system<pf::Physics2D>().set_settings(physics);
  auto& p3 = pf::Engine::current().system<pf::Physics3D>();
  p3.set_layer_name(k_layer_rider, "Rider");
  p3.set_layer_name(k_layer_bike3d, "BikeBody");
  p3.set_layer_name(k_layer_controls, "Controls");
  for (int l = 0; l < pf::Physics3D::k_layer_count; ++l) {
    p3.set_layers_collide(k_layer_rider, l, false);
    if (l != k_layer_controls) p3.set_layers_collide(k_layer_controls, l, false);
  }

  Ref<SceneObject> cam = SceneObject::create("Main Camera");
  cam->set_tag("MainCamera");
  auto& camera = cam->add<pf::Camera>();
  camera.orthographic = true;
  camera.orthographic_size = 7;
  cam->add<ChaseView>();

  SceneObject::create("SoundManager")->add<SoundManager>();

  Ref<SceneObject> effects = SceneObject::create("GameEffects");
  auto& fx = effects->add<GameEffectsControler>();
  fx.particleSystems = {pf::res::get_template("Effects/Confetti")};
  fx.EndParticleEffects = {pf::res::get_template("Effects/Firework"),
                           pf::res::get_template("Effects/Firework"),
                           pf::res::get_template("Effects/Firework")};

  Ref<SceneObject> loading_page = SceneObject::create("LoadingPage");
  Ref<SceneObject> controller = SceneObject::create("GameController");
  auto& gc = controller->add<GameController>();
  gc.lvlCompleteScriptRef = &page<LevelComplte_Zorvak>("LevelCompletePage");
  gc._levelfailpage = &page<LevelFail_Zorvak>("LevelFailPage");
  gc._resumepage = &page<ResumePage>("ResumePage");
  gc.pauseScriptRef = &page<Pause_Zorvak>("PausePage");
  gc.LoadingPage = loading_page;

  const int number = Missionselectionpage::Levelselectedbyuser;
  std::string error;
  std::optional<LevelLayout> level = load_level(number, &error);
  if (!level) {
    pf::log::error(std::string(theme) + ": level " + std::to_string(number) + " has no layout (" +
                   error + ")");
    return;
  }
  build_layout(*level);
  pf::res::create("Bike_1", {level->start.x, level->start.y, 0}, pf::Quat{});
}

}  // namespace

bool level_has_layout(int number, std::string* error) {
  return load_level(number, error).has_value();
}

void register_theme_scenes() {
  register_effects();
  pf::scene::add("THEME3", [] { build_theme("THEME3"); });
}

}  // namespace content
