// Builds the scene "TutorialScene": the level editor's screen over the editor's test track, with
// the tutorial's cards walking the player through picking a piece, snapping it on, the theme, the
// end point and a test ride, whose end offers "createlvlyes" into the editor; and the scene
// "Loading", which goes on to the scene the trial mode named in loading::levelname.
#include "content/trial/tutorial_scene.hpp"

#include <optional>
#include <string>
#include <vector>

#include "content/art/icons.hpp"
#include "content/art/lettered.hpp"
#include "content/art/picture.hpp"
#include "content/trial/trial_scene.hpp"
#include "content/ui/ui_kit.hpp"
#include "legacy/tut_sprite.hpp"
#include "legacy/tutorialhelp.hpp"
#include "menus/loading.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"
#include "platform/ui/screen_elements.hpp"
#include "platform/ui/ui_controls.hpp"
#include "platform/ui/ui_graphics.hpp"
#include "platform/ui/ui_layout.hpp"
#include "trial/body_trigger_cs.hpp"
#include "trial/motorcycle_controller.hpp"
#include "trial/scalecontrols.hpp"
#include "trial/trial_screen.hpp"
#include "trial/tutorial_check.hpp"

namespace content {
namespace {

using art::Lettering;
using art::Picture;
using art::rgb;
using pf::Ref;
using pf::SceneObject;
using pf::Vec2;

constexpr const char* k_scene = "TutorialScene";
constexpr const char* k_track = "LevelEditor";  // the tutorial builds on the editor's test track
constexpr pf::Color k_toolbar_colour{0.2f, 0.45f, 0.8f, 1};

// ---- Pictures
// ------------------------------------------------------------------------------------

// The tutorial's cards, in card order (card n is element n - 1 of the card list).
struct Card {
  const char* title;
  const char* line1;
  const char* line2;
};
constexpr Card k_cards[] = {
    {"PICK A PIECE", "Tap a track piece", "in the inventory"},
    {"SNAP IT ON", "Press SNAP to join", "the piece to the track"},
    {"CHOOSE A THEME", "Press THEME to give", "your level its look"},
    {"MARK THE FINISH", "Press END POINT to set", "where the ride ends"},
    {"TRY IT OUT", "Press TEST LEVEL", "to ride your level"},
    {"TEST RIDE", "Ride to the", "finish flag"},
    {"READY TO RIDE", "Press OK, hold the throttle", "and reach the end"},
};
constexpr int k_card_w = 440;
constexpr int k_card_h = 210;

Ref<pf::Sprite> card_sprite(int n, const Card& card) {
  Picture p(k_card_w, k_card_h);
  p.rounded_rect(0, 0, k_card_w, k_card_h, 22, rgb(250, 200, 60));
  p.rounded_rect(6, 6, k_card_w - 6, k_card_h - 6, 18, rgb(24, 36, 74, 0.96f));
  p.rect(40, k_card_h - 80, k_card_w - 40, k_card_h - 77, rgb(250, 200, 60, 0.6f));
  return art::sprite_of(art::lettered("Tutorial/Card" + std::to_string(n), p,
                                      {{card.title, k_card_h - 46, 34, rgb(250, 200, 60)},
                                       {card.line1, 86, 26},
                                       {card.line2, 50, 26}}));
}

// The arrow, pointing right (0 degrees), up, left and down.
Ref<pf::Sprite> arrow_sprite(int quarter_turns) {
  const std::string name = "Tutorial/Arrow" + std::to_string(quarter_turns * 90);
  return art::sprite_of(art::painted(name, [quarter_turns] {
    Picture p(96, 96);
    Vec2 shape[] = {{8, 36}, {52, 36}, {52, 14}, {90, 48}, {52, 82}, {52, 60}, {8, 60}};
    for (Vec2& v : shape)
      for (int i = 0; i < quarter_turns; ++i) v = {96 - v.y, v.x};  // a quarter turn about 48, 48
    p.polygon(shape, rgb(40, 20, 0));
    for (Vec2& v : shape) v = {48 + (v.x - 48) * 0.84f, 48 + (v.y - 48) * 0.84f};
    p.polygon(shape, rgb(255, 210, 40));
    return p;
  }));
}

// The inventory's piece pictures.
Ref<pf::Sprite> piece_sprite(const std::string& piece) {
  return art::sprite_of(art::painted("Tutorial/Piece" + piece, [piece] {
    Picture p(96, 64);
    const pf::Color wood = rgb(200, 140, 70), dark = rgb(120, 80, 40);
    if (piece == "Curve90") {
      p.ring({8, 4}, 52, 12, wood);
      p.cut(0, 0, 8, 64, 0);
    } else if (piece == "One4CircleSmall") {
      p.disc({12, 6}, 40, wood);
      p.cut(0, 0, 12, 64, 0);
      p.cut(0, 0, 96, 6, 0);
    } else if (piece == "BoxBiglThin") {
      p.rect(4, 26, 92, 38, wood);
      p.rect(4, 26, 92, 29, dark);
    } else {  // a locked piece: its outline in grey
      p.rounded_rect(10, 14, 86, 50, 10, rgb(120, 120, 130));
    }
    return p;
  }));
}

// ---- The editor's screen
// -----------------------------------------------------------------------------

// Canvas units of the 1280 x 720 design turned into an anchor.
Vec2 at(float x, float y) {
  return {x / 1280, y / 720};
}

pf::UiButton& tool(const char* name, SceneObject& parent, float x, const char* text) {
  return ui::button(name, parent, at(x, 676), {178, 56}, {}, text, k_toolbar_colour);
}

// The card holder: centred 200 units right of the screen's middle, so the first card's arrow
// (579 units left of it) points at the inventory.
void build_cards(SceneObject& root, Tutorialhelp& help) {
  SceneObject& holder = *SceneObject::create("HelpHolder", &root.transform());
  holder.add<pf::UiRect>().set_fixed({0.5f, 0.5f}, {1280, 720}, {200, 0});
  pf::UiImage& card = ui::image("Help_images", holder, {0.5f, 0.5f}, {k_card_w, k_card_h},
                                {-250, 72}, {1, 1, 1, 1});
  card.raycast_target = false;
  auto& cards = card.object().add<TutSprite>();
  for (size_t i = 0; i < std::size(k_cards); ++i)
    cards.tutImages.push_back(card_sprite(static_cast<int>(i) + 1, k_cards[i]));
  pf::UiImage& arrow = ui::image("Arrow", holder, {0.5f, 0.5f}, {90, 90}, {}, {1, 1, 1, 1});
  arrow.raycast_target = false;
  arrow.sprite = arrow_sprite(0);
  pf::UiButton& ok = ui::button("okBtn", holder, {0.5f, 0.5f}, {160, 60}, {0, -150}, "OK");
  ok.object().set_active(false);
  help.HelpHolder = &holder;
  help.Help_images = &card.object();
  help.Arrow = &arrow.object();
  help.okBtn = &ok.object();
}

// Shows the arrow's picture for the way its transform is turned (the UI draws no turns).
class ArrowLook : public pf::Copyable<ArrowLook> {
 public:
  void on_frame() override {
    const int quarter = static_cast<int>(std::lround(transform().local_euler().z / 90)) & 3;
    if (auto* image = object().get<pf::UiImage>()) image->sprite = arrow_sprite(quarter);
  }
};

// The tutorial's script: which control moves it on from each step, what the editor does
// meanwhile, the test ride, and its end.
class TutorialSteps : public pf::Copyable<TutorialSteps> {
 public:
  static constexpr float k_next_card_s = 1;  // from a step that hides the card to the next card
  static constexpr float k_restart_s = 2;    // after a crash on the test ride

  Ref<Tutorialhelp> help;
  Ref<SceneObject> editor;  // the editor's screen, away during the test ride
  Ref<pf::UiImage> piece;   // the piece put on the track
  Ref<pf::UiImage> finish;  // the end-point flag

  TutorialSteps() {
    expose("SnapCard", &TutorialSteps::SnapCard);
    expose("ReadyCard", &TutorialSteps::ReadyCard);
  }

  void on_start() override {
    trial_screen::show_controls(false);
    // The start point is placed for the tutorial.
    if (help) help->DisbleStartPoint();
  }

  void on_frame() override {
    if (!*riding_ || *ended_) return;
    if (Motorcycle_Controller::crashed) {
      if (*restart_at_ < 0) restart_at_ = pf::time::now() + k_restart_s;
      if (pf::time::now() >= *restart_at_) pf::scene::load(k_scene);
      return;
    }
    if (!BodyTriggerCs::EditorlevelComplete) return;
    ended_ = true;
    trial_screen::show_controls(false);
    pf::log::event("tutorial: test ride complete");
  }

  // The player picks a piece: it goes onto the track and the snap card comes.
  void Picked(const std::string& name) {
    if (!help || Tutorialhelp::Helpcount != 0) return;
    pf::log::event("tutorial: picked " + name);
    if (piece) {
      piece->sprite = piece_sprite(name);
      piece->object().set_active(true);
    }
    help->Disableobjbutton();
    step(1);
    call_later("SnapCard", k_next_card_s);
  }
  void SnapCard() {
    set_tool("Snapbtn");
    step(2);
  }
  void Snapped() {
    if (Tutorialhelp::Helpcount != 2) return;
    pf::log::event("tutorial: piece snapped");
    if (auto* r = piece ? piece->object().get<pf::UiRect>() : nullptr) r->position.y -= 60;
    if (piece) piece->color = {0.75f, 1, 0.75f, 1};
    step(3);
    step(4);
    set_tool("Themebtn");
  }
  void Themed() {
    if (Tutorialhelp::Helpcount != 4) return;
    pf::log::event("tutorial: theme chosen");
    step(5);
    if (help) help->Enableendpoint();
  }
  void EndSet() {
    if (Tutorialhelp::Helpcount != 5) return;
    pf::log::event("tutorial: end point set");
    if (finish) finish->object().set_active(true);
    step(6);
    set_tool("Testlevelbtn");
  }
  void Tested() {
    if (Tutorialhelp::Helpcount != 6) return;
    step(7);
    call_later("ReadyCard", k_next_card_s);
  }
  void ReadyCard() { step(8); }
  // OK on the last card: the editor's screen goes and the test ride starts.
  void Ride() {
    if (Tutorialhelp::Helpcount != 8 || *riding_) return;
    riding_ = true;
    if (editor) editor->set_active(false);
    trial_screen::show_controls(true);
    pf::log::event("tutorial: test ride");
  }

 private:
  void step(int n) {
    Tutorialhelp::Helpcount = n;
    if (help) help->Nexthelp();
  }
  void set_tool(const char* name) {
    if (Ref<SceneObject> o = SceneObject::find(name))
      if (auto* b = o->get<pf::UiButton>()) b->set_enabled(true);
  }

  pf::Fresh<bool> riding_ = false;
  pf::Fresh<bool> ended_ = false;
  pf::Fresh<double> restart_at_ = -1;
};

// The inventory: a list that scrolls, its items buttons named "InventoryObj" (the pieces the
// tutorial may use) and "LockedObj".
void build_inventory(SceneObject& root, Tutorialhelp& help, TutorialSteps& steps) {
  ui::label("InventoryTitle", root, at(125, 600), {210, 40}, {}, "INVENTORY", 26);
  pf::UiImage& view =
      ui::image("Inventorylist", root, at(125, 340), {210, 470}, {}, {0.06f, 0.08f, 0.14f, 0.85f});
  SceneObject& list = *SceneObject::create("Objlistpar", &view.object().transform());
  auto& rect = list.add<pf::UiRect>();
  rect.anchor_min = rect.anchor_max = rect.pivot = {0.5f, 1};
  const char* pieces[] = {"Curve90", "One4CircleSmall", "BoxBiglThin", "Loop", "Ramp", "Bridge"};
  rect.size = {190, 10 + 100 * static_cast<float>(std::size(pieces))};
  for (size_t i = 0; i < std::size(pieces); ++i) {
    const bool usable = i < 3;
    pf::UiButton& item =
        ui::button(usable ? "InventoryObj" : "LockedObj", list, {0.5f, 1}, {180, 92},
                   {0, -56 - 100 * static_cast<float>(i)}, "",
                   usable ? pf::Color{0.85f, 0.8f, 0.7f, 1} : pf::Color{0.45f, 0.45f, 0.5f, 1});
    pf::UiImage& picture = ui::image(std::string(pieces[i]) + "Picture", item.object(),
                                     {0.5f, 0.68f}, {66, 44}, {}, {1, 1, 1, 1});
    picture.sprite = piece_sprite(usable ? pieces[i] : "Locked");
    if (usable) {
      const Ref<TutorialSteps> to(&steps);
      const std::string piece = pieces[i];
      item.clicked.subscribe([to, piece] {
        if (TutorialSteps* s = to.get()) s->Picked(piece);
      });
    }
    picture.raycast_target = false;
    pf::UiText& caption = ui::label(std::string(pieces[i]) + "Name", item.object(), {0.5f, 0.32f},
                                    {176, 20}, {}, pieces[i], 16);
    caption.color = {0.1f, 0.1f, 0.15f, 1};
    if (!usable) {
      pf::UiImage& lock = ui::image(std::string(pieces[i]) + "Lock", item.object(), {0.85f, 0.75f},
                                    {30, 30}, {}, {1, 1, 1, 1});
      lock.sprite = art::sprite_of(art::padlock());
      lock.raycast_target = false;
    }
  }
  view.object().add<pf::UiScrollView>().content = &rect;
  help.Inventorylist = &view.object();
  help.Objlistpar = &list;
}

void build_editor_screen(TutorialSteps& steps) {
  SceneObject& root = ui::canvas("EditorUI", 5);
  steps.editor = &root;
  auto& help = root.add<Tutorialhelp>();
  steps.help = &help;
  ui::image("Toolbar", root, at(640, 676), {1280, 76}, {}, {0.05f, 0.07f, 0.12f, 0.85f})
      .raycast_target = false;
  pf::UiButton& inventory = tool("Inventorybtn", root, 110, "INVENTORY");
  pf::UiButton& snap = tool("Snapbtn", root, 400, "SNAP");
  pf::UiButton& theme = tool("Themebtn", root, 600, "THEME");
  pf::UiButton& start = tool("Startpointbtn", root, 800, "START POINT");
  pf::UiButton& end = tool("Endpointbtn", root, 1000, "END POINT");
  pf::UiButton& test = tool("Testlevelbtn", root, 1180, "TEST LEVEL");
  help.Inventorybtn = &inventory.object();
  help.Snapbtn = &snap.object();
  help.Themebtn = &theme.object();
  help.Startpointbtn = &start.object();
  help.Endpointbtn = &end.object();
  help.Testlevelbtn = &test.object();
  ui::on_click(snap, steps, &TutorialSteps::Snapped);
  ui::on_click(theme, steps, &TutorialSteps::Themed);
  ui::on_click(end, steps, &TutorialSteps::EndSet);
  ui::on_click(test, steps, &TutorialSteps::Tested);

  build_inventory(root, help, steps);

  // What the tutorial's steps put into the level: the piece and the end flag.
  pf::UiImage& placed = ui::image("PlacedPiece", root, at(760, 300), {144, 96}, {}, {1, 1, 1, 1});
  placed.raycast_target = false;
  placed.object().set_active(false);
  steps.piece = &placed;
  pf::UiImage& flag =
      ui::image("EndFlag", root, at(1150, 300), {120, 56}, {}, {0.9f, 0.2f, 0.2f, 0.9f});
  flag.raycast_target = false;
  ui::label("EndFlagText", flag.object(), {0.5f, 0.5f}, {120, 56}, {}, "END", 28);
  flag.object().set_active(false);
  pf::UiImage& start_flag =
      ui::image("StartFlag", root, at(320, 300), {120, 56}, {}, {0.2f, 0.7f, 0.3f, 0.9f});
  start_flag.raycast_target = false;
  ui::label("StartFlagText", start_flag.object(), {0.5f, 0.5f}, {120, 56}, {}, "START", 28);
  steps.finish = &flag;

  build_cards(root, help);
  help.Arrow->add<ArrowLook>();
  ui::on_click(*help.okBtn->get<pf::UiButton>(), steps, &TutorialSteps::Ride);
}

// The tutorial's end: the image and the button that lead on to the editor, out of view below
// the screen until the test ride's end brings them up, over a dimming that fades in.
void build_tutorial_end() {
  const float k = trial_design_scale();
  trial_screen_texture("createAlpha", nullptr, {0, 0}, {0, 0, 1280 * k, 720 * k}, {0, 0, 0, 1}, 40)
      ->get<pf::ScreenTexture>()
      ->color.a = 0;
  Ref<SceneObject> done =
      trial_screen_texture("tutorcompleteimage", nullptr, {0.27f, -1.5f}, {0, 0, 590 * k, 150 * k},
                           {0.1f, 0.16f, 0.35f, 0.95f}, 41);
  trial_caption(*done, {590, 150}, "TUTORIAL COMPLETE!", 46);
  Ref<SceneObject> yes = trial_screen_texture("createlvlyes", nullptr, {0.36f, -1.5f},
                                              {0, 0, 360 * k, 90 * k}, {0.2f, 0.65f, 0.3f, 1}, 41);
  trial_caption(*yes, {360, 90}, "CREATE A LEVEL", 34);
}

void build_tutorial() {
  std::string error;
  const std::optional<TrialLevel> level = load_trial_level(k_track, &error);
  if (!level) {
    pf::log::error("tutorial not built: " + error);
    return;
  }
  build_trial_level(k_scene, *level, {.session = false, .camera = "Camera"});
  SceneObject::create("Scalecontrols")->add<Scalecontrols>();
  SceneObject::create("TutorialCheck")->add<TutorialCheck>();
  build_tutorial_end();
  auto& steps = SceneObject::create("TutorialSteps")->add<TutorialSteps>();
  build_editor_screen(steps);
}

// The scene between the tutorial and the editor: a loading screen that loads the scene the trial
// mode asked for (the menu when it named none).
class LoadingRoute : public pf::Copyable<LoadingRoute> {
 public:
  Ref<LoadingPage> page;

  void on_start() override {
    LoadingPage* p = page.get();
    if (!p) return;
    LoadingPage::Levelname = loading::levelname.empty() ? "Menu" : loading::levelname;
    // The page closed itself when this scene finished loading; it opens again for the next.
    p->Open();
    p->Gotolevel();
  }
};

void build_loading() {
  SceneObject& root = ui::canvas("LoadingCanvas", 0);
  LoadingPage& page = ui::loading_screen("LoadingScreen", root);
  root.add<LoadingRoute>().page = &page;
}

}  // namespace

void register_tutorial_scenes() {
  pf::scene::add(k_scene, build_tutorial);
  pf::scene::add("Loading", build_loading);
}

}  // namespace content
