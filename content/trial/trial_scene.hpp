// The trial levels: scenes "LEVEL1" (the help level) to "LEVEL6", each built from its track file
// with the level object, the on-screen controls, the pause menu, the failed screen and a chase
// view.
#pragma once

#include <string>

#include "content/trial/trial_level_file.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/rect.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/desktop_input.hpp"
#include "platform/ui/text_align.hpp"

namespace pf {
class SceneObject;
class ScreenText;
class Transform;
}  // namespace pf

namespace content {

inline constexpr int k_trial_level_count = 7;

// Registers the trial bike, its effects and the scenes "LEVEL1" to "LEVEL6".
void register_trial_scenes();
// What a trial scene carries besides its track, the bike, the chase camera and the controls.
struct TrialSceneParts {
  // The level object with its countdown, pause menu and fitting of "Controls", the intro
  // flight and the won and failed screens.
  bool session = true;
  const char* camera = "MainCamera";  // the chase camera's object (tagged "MainCamera")
};
// Builds a trial level scene named `scene` from `level` into the scene being built (tests build
// their own tracks this way).
void build_trial_level(const std::string& scene, const TrialLevel& level,
                       const TrialSceneParts& parts = {});

// Screen textures and texts laid out in design pixels of a 1280x720 screen, for the trial
// mode's screens. A texture at `anchor` (fractions of the screen) with its inset in design
// pixels, to be fitted; depth orders drawing.
pf::Ref<pf::SceneObject> trial_screen_texture(const char* name, pf::Transform* parent,
                                              pf::Vec2 anchor, pf::Rect inset, pf::Color colour,
                                              float depth = 1);
// A caption in the middle of a texture of `size` design pixels, sized for this screen.
void trial_caption(pf::SceneObject& on, pf::Vec2 size, const char* text, int design_px);
// A screen text of `design_px` design pixels at the anchor `at`, sized for this screen.
pf::ScreenText& trial_screen_text(const std::string& name, pf::Transform* parent, pf::Vec2 at,
                                  const std::string& text, int design_px, pf::TextAlign align,
                                  float depth);
// This screen's width over the design's 1280 pixels.
float trial_design_scale();
// True for the name of a trial level scene ("LEVEL1" to "LEVEL6").
bool is_trial_scene(std::string_view name);
// The window's keys on a trial level: Up and Space throttle, Down brake, Left lean back, Right
// lean forward, each holding its on-screen button.
pf::KeyTargets trial_keys();
// True when the active scene is a trial level.
bool trial_level_active();
// The closing lines of a trial run: "trial LEVELn: finished|crashed|unfinished" and the score.
std::string trial_report();

}  // namespace content
