// Registers every scene and resource template of the game.
#include "content/content.hpp"

#include "content/bike/bike_template.hpp"
#include "content/bike/outfits.hpp"
#include "content/controls/control_overlay.hpp"
#include "content/demo/wheel_rig.hpp"
#include "content/legacy/legacy_menu.hpp"
#include "content/legacy/user_levels_scene.hpp"
#include "content/menu/menu_scene.hpp"
#include "content/samples/sample_scenes.hpp"
#include "content/start/start_scene.hpp"
#include "content/theme/theme_scene.hpp"
#include "content/trial/level_editor_scene.hpp"
#include "content/trial/trial_scene.hpp"
#include "content/trial/tutorial_scene.hpp"
#include "content/ui/ui_kit.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/physics2d/body2d.hpp"
#include "platform/render/collider_pointer.hpp"
#include "platform/ui/ui_system.hpp"

namespace content {

void register_all() {
  // Build index 0 is the start scene and 1 the menu; then the two theme scenes.
  pf::scene::add("Start", build_start_scene);
  pf::scene::add("Menu", build_menu_scene);
  // The overlay's buttons react to presses on their colliders.
  pf::Engine::current().system<pf::ColliderPointer>();
  // The UI, its clips and the names scripts press: UI elements first, then touch targets.
  pf::ui::install();
  ui::register_clips();
  configure_physics();
  register_outfit_textures();
  register_bike_templates();
  register_control_overlay();
  register_theme_scenes();
  register_trial_scenes();
  register_level_editor_scene();
  register_tutorial_scenes();
  pf::scene::add("Demo", demo::build_demo_scene);
  legacy::register_legacy_scenes();
  legacy::register_user_levels_scene();
  register_sample_scenes();
  pf::scene::loaded().subscribe(
      [](const pf::SceneInfo& info) { pf::log::event("scene " + info.name + " loaded"); });
}

const char* default_scene() {
  return "Start";
}

}  // namespace content
