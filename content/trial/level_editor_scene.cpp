// Builds the scene "LevelEditor": the test track with the trial bike, the editor's ride
// controls, the result and publish screen with its pop-ups, the two cameras, the editor's
// button sounds, and the cue that brings the result screen up at the end of the ride.
#include "content/trial/level_editor_scene.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "content/art/picture.hpp"
#include "content/sound/level_sound.hpp"
#include "content/trial/editor_tools.hpp"
#include "content/trial/trial_scene.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/screen_elements.hpp"
#include "track/loopmove.hpp"
#include "trial/body_trigger_cs.hpp"
#include "trial/levelcomplete.hpp"
#include "trial/leveleditorsound.hpp"
#include "trial/motorcycle_controller.hpp"
#include "trial/scalecontrols.hpp"
#include "trial/trial_screen.hpp"

namespace content {
namespace {

using art::Picture;
using art::rgb;
using pf::Ref;
using pf::SceneObject;
using pf::Vec2;
using pf::Vec3;

constexpr const char* k_scene = "LevelEditor";
constexpr const char* k_buttons[] = {"Terms",  "Next",         "Home", "Createnew",
                                     "Replay", "Selectbutton", "Fb",   "Moregames"};

// ---- Textures
// ------------------------------------------------------------------------------------

// Registers the picture paint() makes under `path`, the texture named after the path's last part,
// as a texture loaded from a folder is. It is painted when first drawn.
template <class Paint>
void add_texture(const std::string& path, Paint paint) {
  if (pf::res::exists(path)) return;
  const std::string name = path.substr(path.rfind('/') + 1);
  pf::res::add_asset(path,
                     std::make_unique<pf::Texture>(name, [paint] { return paint().image(); }));
}

Picture button_face(pf::Color colour) {
  Picture p(220, 90);
  p.rounded_rect(2, 2, 218, 88, 18, art::shade(colour, 0.6f));
  p.rounded_rect(6, 8, 214, 86, 15, colour);
  return p;
}

void register_textures() {
  add_texture("Publish/Publish", [] {
    Picture publish = button_face(rgb(60, 170, 80));
    const Vec2 arrow[] = {{24, 30}, {36, 30}, {36, 16}, {46, 16}, {46, 30}, {58, 30}, {41, 50}};
    publish.polygon(arrow, rgb(255, 255, 255));
    publish.rect(22, 12, 60, 16, rgb(255, 255, 255));
    return publish;
  });
  add_texture("Publish/Editlevel", [] {
    Picture edit = button_face(rgb(60, 110, 200));
    edit.line({182, 20}, {206, 60}, 7, rgb(255, 220, 120));
    edit.line({178, 15}, {183, 22}, 5, rgb(40, 40, 40));
    return edit;
  });
  add_texture("Publish/Quit", [] {
    Picture quit = button_face(rgb(200, 60, 50));
    quit.line({90, 25}, {130, 65}, 8, rgb(255, 255, 255));
    quit.line({90, 65}, {130, 25}, 8, rgb(255, 255, 255));
    return quit;
  });
  add_texture("Publish/NewlevelscoreGui", [] {
    Picture panel(280, 220);
    panel.rounded_rect(0, 0, 280, 220, 20, rgb(240, 180, 30));
    panel.rounded_rect(5, 5, 275, 215, 16, rgb(22, 34, 70, 0.92f));
    panel.rect(20, 176, 260, 179, rgb(240, 180, 30, 0.8f));
    return panel;
  });
  for (bool ticked : {true, false})
    add_texture(ticked ? "Leveleditortexture/Select" : "Leveleditortexture/Deselect", [ticked] {
      Picture box(60, 60);
      box.rounded_rect(2, 2, 58, 58, 8, rgb(40, 40, 40));
      box.rounded_rect(6, 6, 54, 54, 6, rgb(250, 250, 250));
      if (ticked) {
        box.line({14, 30}, {26, 16}, 7, rgb(40, 160, 60));
        box.line({26, 16}, {48, 46}, 7, rgb(40, 160, 60));
      }
      return box;
    });
}

// ---- The result screen
// ---------------------------------------------------------------------------

const pf::Color k_white{1, 1, 1, 1};
const pf::Color k_gold{0.95f, 0.7f, 0.1f, 1};

// A button of the result screen: a screen texture of `size` design pixels with its caption.
Ref<SceneObject> button(const char* name, pf::Transform* parent, Vec2 at, Vec2 size,
                        const char* label, pf::Color colour = k_gold) {
  Ref<SceneObject> o = trial_screen_texture(name, parent, at, {0, 0, size.x, size.y}, colour, 22);
  if (label) trial_caption(*o, size, label, 28);
  return o;
}

// A pop-up out of view at x 1.5 with one plate and its caption, its plate named `plate`.
void popup(const char* name, const char* plate, const char* text) {
  Ref<SceneObject> o = SceneObject::create(name);
  o->transform().set_position({1.5f, 0, 0});
  Ref<SceneObject> p = trial_screen_texture(plate, &o->transform(), {1.7f, 0.35f}, {0, 0, 560, 220},
                                            {0.1f, 0.15f, 0.3f, 0.95f}, 40);
  trial_caption(*p, {560, 220}, text, 30);
}

void build_result_screen() {
  // The screen's own textures: fitted by the screen, waiting out of view until it comes up.
  Ref<SceneObject> screen = SceneObject::create("Levelcompleteobj");
  pf::Transform* s = &screen->transform();
  trial_screen_texture("LevelscoreGui", s, {0.3f, 0.2f}, {0, 0, 520, 440}, k_white, 21);
  button("Replay", s, {0.79f, 0.42f}, {230, 90}, "REPLAY");
  button("Next", s, {0.79f, 0.27f}, {230, 90}, "EDIT LEVEL", k_white);
  button("Moregames", s, {0.79f, 0.12f}, {230, 90}, "MORE GAMES");
  button("Home", s, {0.02f, 0.86f}, {130, 70}, "HOME");
  button("Fb", s, {0.03f, 0.3f}, {230, 90}, "PUBLISH", k_white);
  Ref<SceneObject> tick = button("Selectbutton", s, {0.03f, 0.17f}, {60, 60}, nullptr, k_white);
  tick->get<pf::ScreenTexture>()->texture = pf::res::load<pf::Texture>("Leveleditortexture/Select");
  Ref<SceneObject> terms = button("Terms", s, {0.085f, 0.17f}, {190, 60}, nullptr, {0, 0, 0, 0.4f});
  trial_caption(*terms, {190, 60}, "I accept the terms", 22);
  button("Createnew", s, {0.38f, -1.5f}, {330, 90}, "CREATE NEW");
  for (pf::Transform* child : s->children())
    if (auto* t = child->object().get<pf::ScreenTexture>()) t->set_enabled(false);
  screen->transform().set_position({-1.5f, 0, 0});

  // The set behind it: the dimming and the sums, not fitted (sized for this screen here).
  Ref<SceneObject> setup = SceneObject::create("Levelcompletesetup");
  pf::Transform* p = &setup->transform();
  const float k = trial_design_scale();
  trial_screen_texture("Resultdim", p, {0, 0}, {0, 0, 1280 * k, 720 * k}, {0, 0, 0, 0.35f}, 20);
  trial_screen_text("Resulttitle", p, {0.5f, 0.91f}, "TEST RIDE COMPLETE", 44,
                    pf::TextAlign::MiddleCenter, 24);
  struct Row {
    const char* label;
    const char* value;
    const char* text;
    float y;
  };
  for (const Row& r :
       {Row{"LEVEL", "Scorelevel", "1000", 0.64f}, Row{"FLIPS", "Flipsscore", "", 0.55f},
        Row{"TIME BONUS", "Timebonus", "", 0.46f}, Row{"TOTAL", "Totallevelscore", "", 0.34f}}) {
    trial_screen_text(std::string(r.value) + " label", p, {0.34f, r.y}, r.label, 30,
                      pf::TextAlign::MiddleLeft, 24);
    trial_screen_text(r.value, p, {0.56f, r.y}, r.text, 30, pf::TextAlign::MiddleLeft, 24);
  }
  trial_screen_text("Cash label", p, {0.79f, 0.91f}, "CASH", 30, pf::TextAlign::MiddleLeft, 24);
  trial_screen_text("Cash", p, {0.88f, 0.91f}, "", 30, pf::TextAlign::MiddleLeft, 24);
  trial_screen_text("lvlcode", p, {0.5f, 0.25f}, "", 30, pf::TextAlign::MiddleCenter, 24);
  setup->transform().set_position({-1000, 0, 0});  // the children follow it out of view

  Ref<SceneObject> done = trial_screen_texture("publishsuccses", nullptr, {0.38f, -0.5f},
                                               {0, 0, 330 * k, 70 * k}, {0.2f, 0.6f, 0.3f, 1}, 30);
  trial_caption(*done, {330, 70}, "PUBLISHED", 28);
  popup("conformationPage", "Confirmbox", "Publish this level?");
  popup("Confirmpopup", "Confirmok", "Level published");
  SceneObject::create("spublish")->transform().set_position({1.5f, 0, 0});
}

// The editor's ride controls beside the bike's: a banner naming the mode.
void build_editor_controls() {
  Ref<SceneObject> group = SceneObject::create("Playarecontrols");
  const float k = trial_design_scale();
  Ref<SceneObject> banner =
      trial_screen_texture("Testridebanner", &group->transform(), {0.36f, 0.9f},
                           {0, 0, 360 * k, 56 * k}, {0.05f, 0.07f, 0.12f, 0.8f}, 8);
  trial_caption(*banner, {360, 56}, "TEST RIDE", 30);
  SceneObject::create("Scalecontrols")->add<Scalecontrols>();
  SceneObject::create("checkController")->add<checkController>();
}

// The camera that circles the finished level: round the track from start to finish and back.
void build_complete_camera(const TrialLevel& level) {
  Ref<SceneObject> cam = SceneObject::create("Completecamera");
  cam->set_tag("MainCamera");
  auto& lens = cam->add<pf::Camera>();
  lens.field_of_view_deg = 50;
  lens.far_clip = 400;
  lens.set_enabled(false);
  const float a = level.start.x, b = level.finish.x, y = std::max(level.start.y, level.finish.y);
  const Vec3 path[] = {{a + 5, y + 4, -34},
                       {(a + b) / 2, y + 14, -52},
                       {b - 5, y + 5, -36},
                       {(a + b) / 2, y + 2, -26}};
  cam->transform().set_position(path[0]);
  auto& mover = cam->add<Loopmove>();
  Ref<SceneObject> marks = SceneObject::create("Completepath");
  for (const Vec3& at : path) {
    Ref<SceneObject> w = SceneObject::create("Completepoint", &marks->transform());
    w->transform().set_position(at);
    mover.waypoints.push_back(&w->transform());
  }
  mover.loop = true;
  mover.speed = 8;
  mover.set_enabled(false);
}

// Runs the test ride: shows the ride controls at the start, brings the result screen up
// after the level end, and starts a new test ride after a crash or once the screen has gone
// back to the editor.
class EditorTestRide : public pf::Copyable<EditorTestRide> {
 public:
  static constexpr float k_result_delay_s = 3.5f;  // after the level end; the controls go at 3 s
  static constexpr float k_restart_delay_s = 2;    // after a crash
  static constexpr int k_par_s = 60;               // a second under it is 10 bonus points

  void on_start() override {
    trial_screen::show_controls(true);
    started_ = pf::time::now();
  }

  void on_frame() override {
    const double now = pf::time::now();
    if (!*shown_) {
      if (Motorcycle_Controller::crashed) {
        if (*due_ < 0) due_ = now + k_restart_delay_s;
        if (now >= *due_) pf::scene::load(k_scene);
        return;
      }
      if (!BodyTriggerCs::EditorlevelComplete) return;
      if (*due_ < 0) {
        due_ = now + k_result_delay_s;
        ride_s_ = now - *started_;
      }
      if (now >= *due_) show();
      return;
    }
    Ref<SceneObject> screen = SceneObject::find("Levelcompleteobj");
    if (!screen || !screen->get<Levelcomplete>()) {
      pf::scene::load(k_scene);  // back in the editor: ride it again
      return;
    }
    if (pf::input::button_pressed(0))
      for (const char* name : k_buttons)
        if (trial_screen::hit(name, pf::input::pointer())) {
          if (Ref<SceneObject> s = SceneObject::find("Editorsound"))
            if (auto* sound = s->get<Leveleditorsound>()) sound->Checksound(0);
          break;
        }
  }

 private:
  void show() {
    shown_ = true;
    const int bonus = 10 * std::max(0, k_par_s - static_cast<int>(*ride_s_));
    const auto show_text = [](const char* name, int value) {
      if (Ref<SceneObject> t = SceneObject::find(name))
        t->get<pf::ScreenText>()->text = std::to_string(value);
    };
    show_text("Timebonus", bonus);
    show_text("Flipsscore", 10 * Motorcycle_Controller::score);
    for (const char* name : {"Camera", "Completecamera"})
      if (Ref<SceneObject> o = SceneObject::find(name))
        o->get<pf::Camera>()->set_enabled(std::string_view(name) == "Completecamera");
    if (Ref<SceneObject> o = SceneObject::find("Completecamera"))
      o->get<Loopmove>()->set_enabled(true);
    if (Ref<SceneObject> o = SceneObject::find("Levelcompletesetup"))
      o->transform().set_position({0, 0, 0});
    if (Ref<SceneObject> group = SceneObject::find("Playarecontrols"))
      for (pf::Transform* child : group->transform().children())
        trial_screen::set_shown(child->object(), false);
    if (Ref<SceneObject> screen = SceneObject::find("Levelcompleteobj")) {
      screen->transform().set_position({0, 0, 0});
      screen->add<Levelcomplete>();
    }
  }

  pf::Fresh<bool> shown_ = false;
  pf::Fresh<double> started_ = 0;
  pf::Fresh<double> due_ = -1;    // game time of the next step, s
  pf::Fresh<double> ride_s_ = 0;  // how long the ride took, s
};

void build_level_editor() {
  std::string error;
  const std::optional<TrialLevel> level = load_trial_level(k_scene, &error);
  if (!level) {
    pf::log::error("level editor not built: " + error);
    return;
  }
  build_trial_level(k_scene, *level, {.session = false, .camera = "Camera"});
  build_editor_tools(*level);
  build_editor_controls();
  build_result_screen();
  build_complete_camera(*level);
  Ref<SceneObject> sound = SceneObject::create("Editorsound");
  sound->add<pf::AudioSource>();
  sound->add<Leveleditorsound>().Sounds = {sound_clip("Sound/Interface0"),
                                           sound_clip("Sound/Interface1")};
  SceneObject::create("EditorTestRide")->add<EditorTestRide>();
}

}  // namespace

void register_level_editor_scene() {
  register_textures();
  register_editor_tools();
  pf::scene::add(k_scene, build_level_editor);
}

bool editor_test_ride_active() {
  return pf::scene::active().name == k_scene;
}

std::string editor_report() {
  const std::string tools = editor_tools_report() + "\n";
  Ref<Levelcomplete> screen = SceneObject::find_of_type<Levelcomplete>();
  if (!screen) return tools + "editor test ride: unfinished";
  return tools + "editor test ride: complete\ntotal: " + std::to_string(screen->total());
}

}  // namespace content
