// Builds a level scene's pages from the UI kit.
#include "content/theme/level_ui.hpp"

#include "content/ui/ui_kit.hpp"
#include "menus/level_pages.hpp"
#include "menus/loading.hpp"
#include "menus/missionselectionpage.hpp"
#include "menus/upgradepage.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/storage/store.hpp"
#include "ride/game_controller.hpp"

namespace content {
namespace {

using pf::Ref;
using pf::SceneObject;
using namespace content::ui;

constexpr pf::Vec2 k_button{260, 70};

// Offers the skip only on the newest unlocked level: on an older one the skip reward unlocks
// nothing, and no video should be watched for nothing.
class SkipOffer : public pf::Copyable<SkipOffer> {
 public:
  std::vector<Ref<SceneObject>> offers;
  void on_enable() override {
    const bool newest = Missionselectionpage::Levelselectedbyuser >=
                        pf::store::get_int(Upgradepage::Totallevelsunlocked, 1);
    for (const Ref<SceneObject>& o : offers)
      if (o) o->set_active(newest);
  }
};

}  // namespace

void build_level_pages(GameController& gc) {
  SceneObject& root = canvas("LevelCanvas", 20);

  SceneObject& done = page("LevelCompletePage", root, k_page_colour, false);
  auto& complete = done.add<LevelComplte_Zorvak>();
  label("CompleteTitle", done, {0.5f, 0.75f}, {900, 100}, {}, "LEVEL COMPLETE", 72);
  on_click(button("NextButton", done, k_centre, k_button, {0, 0}, "NEXT"), complete,
           &LevelComplte_Zorvak::NextLevel);
  on_click(button("ReplayButton", done, k_centre, k_button, {-300, 0}, "REPLAY"), complete,
           &LevelComplte_Zorvak::Replay);
  on_click(button("HomeButton", done, k_centre, k_button, {300, 0}, "HOME"), complete,
           &LevelComplte_Zorvak::GoHome);
  pf::UiButton& unlock =
      button("WatchToUnlockButton", done, {0.5f, 0.25f}, {420, 70}, {}, "WATCH: NEW BIKE");
  on_click(unlock, complete, &LevelComplte_Zorvak::WatchToUnlockNow);
  complete.WatchToUnlockBtn = &unlock;

  SceneObject& failed = page("LevelFailPage", root, k_page_colour, false);
  auto& fail = failed.add<LevelFail_Zorvak>();
  fail._LCref = &complete;
  label("FailTitle", failed, {0.5f, 0.75f}, {900, 100}, {}, "LEVEL FAILED", 72);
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
  on_click(yes, fail, &LevelFail_Zorvak::WatchToSkipLevel);
  on_click(home, skip, &SkipLevel_ZK::GoHome);
  skip.objectsType1 = {&yes.object(), &home.object()};
  skip.objectsType2 = {};
  pf::UiButton& skip_open =
      button("SkipPanelButton", failed, {0.5f, 0.12f}, {300, 60}, {}, "SKIP...");
  on_click(skip_open, skip, &SkipLevel_ZK::Open);
  failed.add<SkipOffer>().offers = {&skip_video.object(), &skip_open.object()};

  SceneObject& resume = page("ResumePage", root, k_page_colour, false);
  auto& resume_page = resume.add<ResumePage>();
  SceneObject& pause = page("PausePage", root, k_page_colour, false);
  auto& pause_page = pause.add<Pause_Zorvak>();

  LoadingPage& lp = loading_screen("LoadingPage", root);
  SceneObject& load = lp.object();
  complete.Loadingset = &lp;
  fail.Loadingset = &lp;

  gc.lvlCompleteScriptRef = &complete;
  gc._levelfailpage = &fail;
  gc._resumepage = &resume_page;
  gc.pauseScriptRef = &pause_page;
  gc.LoadingPage = &load;
}

}  // namespace content
