// Builds a level scene's pages from the UI kit.
#include "content/theme/level_ui.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/art/icons.hpp"
#include "content/ui/ui_kit.hpp"
#include "menus/level_pages.hpp"
#include "menus/loading.hpp"
#include "menus/missionselectionpage.hpp"
#include "menus/mute_buttons.hpp"
#include "menus/pause_resume.hpp"
#include "menus/upgradepage.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/render/texture.hpp"
#include "platform/storage/store.hpp"
#include "ride/game_controller.hpp"

namespace content {
namespace {

using pf::Ref;
using pf::SceneObject;
using namespace content::ui;

// Builds the pages of a level scene on one canvas and connects them to the level controller. The
// helpers each make one page or part of one, while build_level_pages makes the result and skip
// pages itself, calls the helpers and hands the results to the controller at the end. Button
// presses go straight to the page behaviours or the controller. Small behaviours on the pages fill
// in what depends on the ride, such as coins, stars and the skip offer, each time their page is
// enabled. A page's behaviour must exist before a button or another page can be tied to it, which
// sets the order of the building.
constexpr pf::Vec2 k_button{260, 70};

// A result page's heading: the level's number, and on the complete page the coins it paid.
class ResultSummary : public pf::Copyable<ResultSummary> {
 public:
  Ref<pf::UiText> level;
  Ref<pf::UiText> coins;  // none on the fail page
  Ref<pf::UiText> bonus;  // the first finish's coins, shown only when they were paid

  // The texts are made empty at build time and filled here, because the coins are known only once
  // the ride is over. Sitting on the page and not on a label, this also runs again after the bonus
  // label was switched off.
  void on_enable() override {
    if (level) level->text = "LEVEL " + std::to_string(Missionselectionpage::Levelselectedbyuser);
    const GameController* gc = GameController::Instance.get();
    // Unsaved coins replace the amount, however large it is. With no controller the text falls
    // back to "+0 COINS".
    if (coins)
      coins->text = gc && !gc->CoinsSaved ? "COINS NOT SAVED"
                                          : "+" + std::to_string(gc ? gc->LvlCoins : 0) + " COINS";
    // The fail page leaves here, as it has neither coins nor bonus.
    if (!bonus) return;
    const int first = gc ? gc->FirstFinishCoins : 0;
    bonus->text = first > 0 ? "FIRST FINISH BONUS +" + std::to_string(first) : "";
    bonus->object().set_active(first > 0);
  }
};

// The stars picked up on the ride, lit one by one from the left.
class StarRow : public pf::Copyable<StarRow> {
 public:
  // Left to right; an empty entry is skipped when the row is lit.
  std::array<Ref<pf::UiImage>, 3> stars;

  void on_enable() override {
    // Star i is lit while i is below the count: with 2 collected, stars 0 and 1 are lit and star 2
    // is not. A count above 3 just lights the whole row.
    for (std::size_t i = 0; i < stars.size(); ++i)
      if (stars[i])
        stars[i]->sprite =
            art::sprite_of(art::star(static_cast<int>(i) < GameController::starsCollected));
  }
};

// The summary's texts on `page`; the coins only where `with_coins`.
void add_summary(SceneObject& page, const std::string& name, bool with_coins) {
  auto& summary = page.add<ResultSummary>();
  pf::UiText& level = label(name + "Level", page, {0.5f, 0.88f}, {600, 60}, {}, "", 44);
  level.color = {0.98f, 0.8f, 0.3f, 1};
  // A text that takes no presses cannot block a button it overlaps.
  level.raycast_target = false;
  summary.level = &level;
  if (!with_coins) return;
  pf::UiText& coins = label(name + "Coins", page, {0.5f, 0.4f}, {600, 60}, {}, "", 44);
  coins.color = {1, 0.85f, 0.2f, 1};
  coins.raycast_target = false;
  summary.coins = &coins;
  pf::UiText& bonus = label(name + "Bonus", page, {0.5f, 0.33f}, {700, 44}, {}, "", 32);
  bonus.color = {1, 0.85f, 0.2f, 1};
  bonus.raycast_target = false;
  summary.bonus = &bonus;
}

// The continue offer after a crash: a count-down number over a draining ring and the button
// that continues.
ResumePage& build_resume_page(SceneObject& root) {
  SceneObject& resume = page("ResumePage", root, k_page_colour, false);
  auto& r = resume.add<ResumePage>();
  label("ResumeTitle", resume, {0.5f, 0.8f}, {900, 90}, {}, "CONTINUE?", 64);
  // Two rings of the same size and place: this dark one stays whole as the track, and the amber
  // one made next is the part that drains.
  image("ResumeRing", resume, k_centre, {220, 220}, {0, 30}, {0.2f, 0.2f, 0.25f, 1}).sprite =
      art::sprite_of(art::ring());
  pf::UiImage& fill = image("ResumeFill", resume, k_centre, {220, 220}, {0, 30}, k_button_colour);
  fill.sprite = art::sprite_of(art::ring());
  fill.fill = pf::FillMethod::Radial360;
  fill.fill_origin = 2;
  r.Fill = &fill;
  r.CountDownTxt = &label("CountDownTxt", resume, k_centre, {200, 160}, {0, 30}, "5", 120);
  on_click(button("ResumeNowButton", resume, {0.5f, 0.22f}, {420, 70}, {}, "CONTINUE"), r,
           &ResumePage::WatchVideoToContinue);
  return r;
}

// A button face: a small icon texture, a note for on and a struck-out note for muted.
pf::Ref<pf::Sprite> face_sprite(bool muted) {
  // The name doubles as the key of the finished sprite, so the pixels are drawn on the first call
  // only and later calls, or an asset already stored under that name, skip the drawing.
  const std::string name = muted ? "Sprite/SoundOff" : "Sprite/SoundOn";
  if (!pf::res::exists(name)) {
    constexpr int k = 16;
    std::vector<uint8_t> px(k * k * 4);
    for (int y = 0; y < k; ++y)
      for (int x = 0; x < k; ++x) {
        // Three overlapping boxes: the head in columns 5 to 7, the stem up column 7 and the flag
        // out to column 10.
        const bool note = (x >= 5 && x <= 7 && y >= 3 && y <= 6) || (x == 7 && y >= 6 && y <= 12) ||
                          (x >= 7 && x <= 10 && y >= 11 && y <= 12);
        // A diagonal two pixels wide: row 5 gets columns 4 and 5. Row 0 has only column 0.
        const bool strike = muted && (x == y || x + 1 == y);
        // Four bytes a pixel, row after row: x 7, y 12 starts at byte (12 * 16 + 7) * 4 = 796.
        uint8_t* p = &px[static_cast<size_t>((y * k + x) * 4)];
        const bool white = note || strike;
        // Off the note the face is red when muted and green when on, so the two states differ by
        // colour as well as by the strike.
        p[0] = white ? 255 : (muted ? 170 : 40);
        p[1] = white ? 255 : (muted ? 40 : 150);
        p[2] = white ? 255 : 40;
        p[3] = 255;
      }
    const std::string tex = name + "Texture";
    // The texture must be stored before the sprite, which looks it up by name. The pixel buffer is
    // moved away here and must not be used afterwards.
    pf::res::add_asset(tex, std::make_unique<pf::Texture>(tex, k, k, std::move(px)));
    pf::res::add_asset(name, std::make_unique<pf::Sprite>(name, pf::res::load<pf::Texture>(tex),
                                                          pf::Rect{0, 0, k, k}));
  }
  return pf::res::load<pf::Sprite>(name);
}

template <class Button>
void mute_button(const std::string& name, SceneObject& parent, pf::Vec2 position,
                 const std::string& text) {
  pf::UiImage& face = image(name, parent, k_centre, {110, 110}, position, {1, 1, 1, 1});
  auto& b = face.object().add<Button>();
  b.muteTex = face_sprite(true);
  b.unMuteTex = face_sprite(false);
  // The handler's class is named outright because OnClick belongs to the MuteButton base: a
  // pointer to an inherited member has the base's type, which would not match the type deduced
  // from b.
  on_click<MuteButton<Button>>(face.object().add<pf::UiButton>(), b, &Button::OnClick);
  // Its handler plays no click, so the press gets the click (in the menu) and a punch here.
  face.object().add<Buttonsoundscript>().Scalevaluenew = 0.3f;
  // The caption hangs from the parent and not from the face, so the press's punch leaves it still.
  // For a face at {-120, 20} it lands at {-120, -60}.
  label(name + "Label", parent, k_centre, {220, 40}, position + pf::Vec2{0, -80}, text, 28);
}

// The pause button on the ride's screen, and the pause page with its sound settings.
Pause_Zorvak& build_pause_page(SceneObject& root) {
  // The pause button gets a canvas apart from the page it opens, so showing or hiding that page
  // does not touch the button.
  SceneObject& hud = canvas("PauseCanvas", 15);
  SceneObject& pause = page("PausePage", root, k_page_colour, false);
  auto& p = pause.add<Pause_Zorvak>();
  on_click(button("PauseButton", hud, {0.5f, 1}, {90, 70}, {0, -50}, "II"), p, &Pause_Zorvak::Open);
  label("PauseTitle", pause, {0.5f, 0.78f}, {900, 100}, {}, "PAUSED", 72);
  on_click(button("ResumeButton", pause, k_centre, k_button, {0, 40}, "RESUME"), p,
           &Pause_Zorvak::Close);
  on_click(button("PauseReplayButton", pause, k_centre, k_button, {-300, 40}, "REPLAY"), p,
           &Pause_Zorvak::Replay);
  on_click(button("PauseHomeButton", pause, k_centre, k_button, {300, 40}, "HOME"), p,
           &Pause_Zorvak::goHome);

  // The sound panel is a child of the pause page, so it can be seen only while that page is
  // active.
  SceneObject& panel = page("SettingsPanel", pause, {0.05f, 0.06f, 0.1f, 0.97f}, false);
  auto& settings = panel.add<Settings_Zorvak>();
  label("SettingsTitle", panel, {0.5f, 0.78f}, {900, 100}, {}, "SOUND", 64);
  mute_button<MuteMusic>("MusicButton", panel, {-120, 20}, "MUSIC");
  mute_button<MuteSounds>("SoundsButton", panel, {120, 20}, "SOUNDS");
  on_click(button("SettingsBackButton", panel, {0.5f, 0.2f}, k_button, {}, "BACK"), settings,
           &Settings_Zorvak::Close);
  on_click(button("SettingsButton", pause, {0.5f, 0.25f}, k_button, {}, "SOUND"), settings,
           &Settings_Zorvak::Open);
  return p;
}

// Offers the skip only on the newest unlocked level: on an older one the skip reward unlocks
// nothing, and no video should be watched for nothing.
class SkipOffer : public pf::Copyable<SkipOffer> {
 public:
  std::vector<Ref<SceneObject>> offers;
  void on_enable() override {
    // With 5 levels unlocked, level 5 shows the offers and level 4 hides them. This sits on the
    // fail page and not on the buttons, so it can switch them back on at a later enable.
    const bool newest =
        Missionselectionpage::Levelselectedbyuser >= Upgradepage::StoredLevelsunlocked(0);
    for (const Ref<SceneObject>& o : offers)
      if (o) o->set_active(newest);
  }
};

}  // namespace

// Call once per level scene. The complete page comes first because the fail and skip pages keep
// references to it, and the controller is wired last, when the pages it needs exist.
void build_level_pages(GameController& gc) {
  SceneObject& root = canvas("LevelCanvas", 20);

  SceneObject& done = page("LevelCompletePage", root, k_page_colour, false);
  auto& complete = done.add<LevelComplte_Zorvak>();
  fade_in(done, k_page_colour.a);
  slide_in(
      label("CompleteTitle", done, {0.5f, 0.75f}, {900, 100}, {}, "LEVEL COMPLETE", 72).object(),
      eMOVE_MODE::Up);
  on_click(button("NextButton", done, k_centre, k_button, {0, 0}, "NEXT"), complete,
           &LevelComplte_Zorvak::NextLevel);
  on_click(button("ReplayButton", done, k_centre, k_button, {-300, 0}, "REPLAY"), complete,
           &LevelComplte_Zorvak::Replay);
  on_click(button("HomeButton", done, k_centre, k_button, {300, 0}, "HOME"), complete,
           &LevelComplte_Zorvak::GoHome);
  pf::UiButton& unlock =
      button("WatchToUnlockButton", done, {0.5f, 0.22f}, {420, 70}, {}, "WATCH: NEW BIKE");
  on_click(unlock, complete, &LevelComplte_Zorvak::WatchToUnlockNow);
  // The reward offer's text blinks.
  unlock.transform().child(0).object().add<tweenTexture>();
  complete.WatchToUnlockBtn = &unlock;

  SceneObject& failed = page("LevelFailPage", root, k_page_colour, false);
  auto& fail = failed.add<LevelFail_Zorvak>();
  fail._LCref = &complete;
  fade_in(failed, k_page_colour.a);
  slide_in(label("FailTitle", failed, {0.5f, 0.75f}, {900, 100}, {}, "LEVEL FAILED", 72).object(),
           eMOVE_MODE::Up);
  on_click(button("FailReplayButton", failed, k_centre, k_button, {-160, 0}, "REPLAY"), fail,
           &LevelFail_Zorvak::Replay);
  on_click(button("FailHomeButton", failed, k_centre, k_button, {160, 0}, "HOME"), fail,
           &LevelFail_Zorvak::GoHome);
  pf::UiButton& skip_video =
      button("SkipVideoButton", failed, {0.5f, 0.25f}, {420, 70}, {}, "WATCH: SKIP LEVEL");
  on_click(skip_video, fail, &LevelFail_Zorvak::WatchToSkipLevel);

  SceneObject& skip_panel = page("SkipLevelPanel", root, k_page_colour, false);
  auto& skip = skip_panel.add<SkipLevel_ZK>();
  skip.levelCompRef = &complete;
  skip._levelFailRef = &failed;
  label("SkipTitle", skip_panel, {0.5f, 0.75f}, {900, 100}, {}, "SKIP THIS LEVEL?", 64);
  // The skip is paid for with the rewarded video, whose answer does the skipping.
  pf::UiButton& yes =
      button("SkipYesButton", skip_panel, k_centre, k_button, {-160, 0}, "WATCH: SKIP");
  pf::UiButton& home = button("SkipHomeButton", skip_panel, k_centre, k_button, {160, 0}, "HOME");
  // The panel's yes button calls the same fail page method as the direct video button, so both
  // routes to a skip share one path.
  on_click(yes, fail, &LevelFail_Zorvak::WatchToSkipLevel);
  on_click(home, skip, &SkipLevel_ZK::GoHome);
  skip.objectsType1 = {&yes.object(), &home.object()};
  skip.objectsType2 = {};
  pf::UiButton& skip_open =
      button("SkipPanelButton", failed, {0.5f, 0.12f}, {300, 60}, {}, "SKIP...");
  on_click(skip_open, skip, &SkipLevel_ZK::Open);
  // Both ways to a skip are listed, the video button and the one that opens the panel; leaving one
  // out would keep it on offer for older levels.
  failed.add<SkipOffer>().offers = {&skip_video.object(), &skip_open.object()};

  // An amber glow behind the stars that wobbles, shrinks away and comes back. Its own scale stays
  // small and below zero, so its holder magnifies it and turns it the right way round.
  SceneObject& glow_holder = *SceneObject::create("StarsGlowHolder", &done.transform());
  glow_holder.add<pf::UiRect>().set_fixed({0.5f, 0.655f}, {}, {});
  // Two negative scales multiply to a positive one: an own scale of -0.04 times -25 shows the glow
  // at 1, upright.
  glow_holder.transform().set_local_scale({-25, -25, 1});
  pf::UiImage& glow =
      image("StarsGlow", glow_holder, k_centre, {120, 90}, {}, {0.6f, 0.4f, 0.1f, 0});
  glow.sprite = art::sprite_of(art::glow());
  glow.raycast_target = false;
  glow.object().add<Pingpong>();
  auto& row = done.add<StarRow>();
  for (std::size_t i = 0; i < row.stars.size(); ++i) {
    // Centres the row on its anchor: the offsets are -80, 0 and 80, which leaves 16 between stars
    // 64 wide.
    const float x = 80 * (static_cast<float>(i) - 1);
    pf::UiImage& star =
        image("Star" + std::to_string(i + 1), done, {0.5f, 0.655f}, {64, 64}, {x, 0}, {1, 1, 1, 1});
    star.raycast_target = false;
    row.stars[i] = &star;
  }
  complete.StarsText = &label("StarsText", done, {0.5f, 0.59f}, {900, 40}, {}, "", 28);
  add_summary(done, "Complete", true);
  add_summary(failed, "Fail", false);
  // The press goes through the controller, which gets its resume page only further down; that is
  // in time, since no press can arrive while the pages are being built.
  on_click(button("ContinueButton", failed, {0.5f, 0.38f}, {420, 70}, {}, "CONTINUE"), gc,
           &GameController::ShowResumePage);

  ResumePage& resume_page = build_resume_page(root);
  Pause_Zorvak& pause_page = build_pause_page(root);

  LoadingPage& lp = loading_screen("LoadingPage", root);
  // The result pages take the loading page's behaviour, while the pause page and the controller
  // take the object that carries it. Both lead to the same screen.
  SceneObject& load = lp.object();
  complete.Loadingset = &lp;
  fail.Loadingset = &lp;
  pause_page.Loadingset = &load;

  gc.lvlCompleteScriptRef = &complete;
  gc._levelfailpage = &fail;
  gc._resumepage = &resume_page;
  gc.pauseScriptRef = &pause_page;
  gc.LoadingPage = &load;
}

}  // namespace content
