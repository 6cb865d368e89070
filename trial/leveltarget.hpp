// Leveltarget: the level object of every trial level. It keeps the ride's run-wide state for the
// bike, the triggers, the cameras and the result screens; fits the level's screen textures to
// the screen; draws the pause button and the countdown on each GUI pass; runs the help level's
// cards; and answers presses on the pause menu and on the replay and home buttons.
//
// The tail of a scene name (from its sixth character on) tells the levels apart: "1" is the help
// level, "0" a level without countdown, anything else an ordinary level.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/texture.hpp"

class Leveltarget : public pf::Copyable<Leveltarget> {
 public:
  // ---- Run-wide state; the level's first frame resets the marked ones.
  inline static pf::Ref<pf::SceneObject> Levelfailobj;  // the level's failed screen
  inline static bool isreset = false;                   // a reset or replay is pending
  inline static bool ispaused = false;       // pause menu or failed screen up (first frame: false)
  inline static int Scoretoassign = 0;       // the level's Score (first frame)
  inline static bool isboost = false;        // the boost card is due (first frame: false)
  inline static int count = 0;               // help step 0 to 4 (first frame: 0)
  inline static int Timetoassign = 0;        // the level's Targettime (first frame)
  inline static int levelcount = 0;          // unused
  inline static bool skipIt = false;         // a replay skips the next intro flight
  inline static float startTime = 0;         // game time the countdown started, s
  inline static float restSeconds = 0;       // seconds left on the countdown
  inline static int roundedRestSeconds = 0;  // restSeconds rounded up
  static void reset_statics();

  // A text style for the GUI: font asset, normal text colour and size in pixels (0: default).
  struct TextStyle {
    std::string font;
    pf::Color normal_text;
    int font_size = 0;
  };

  // ---- Scene settings.
  pf::Ref<pf::SceneObject> Pausesetup;  // parent of the pause menu's screen textures
  int Score = 0;
  int Targettime = 0;                               // s
  std::vector<pf::Ref<pf::AudioClip>> Audiosounds;  // element 1 plays at the finish
  float countDownSeconds = 0;                       // s
  TextStyle style;                                  // the pause button's
  TextStyle myStyle;                                // the countdown's

  // ---- Working state of this level.
  pf::Fresh<pf::Ref<pf::SceneObject>> helpobj;
  pf::Fresh<pf::Ref<pf::Texture>> pausetex;
  pf::Fresh<std::string> myFont;
  pf::Fresh<int> displaySeconds, displayMinutes;
  pf::Fresh<std::string> text;

  // Starts the countdown now (game time).
  static void ResetTimer();
  // Volume 0 and time scale 0; run as a timed call a second after the pause press.
  void Pause();
  // Plays the finish clip on the level's sound source.
  void Changeclip();
  // The buttons answering a press at pos (pixels from the bottom left).
  void clickcontrol(pf::Vec2 pos);

  // The scene name from its sixth character on; empty for five characters or fewer.
  static std::string scene_tail(std::string_view scene_name);
  // The countdown display of a rest time in seconds: rounded up, minutes and seconds of its
  // magnitude, "MM:SS" with at least two digits each.
  struct Countdown {
    int rounded = 0;
    int minutes = 0;
    int seconds = 0;
    std::string text;
  };
  static Countdown countdown(float rest_seconds);

  void on_create() override;
  void on_start() override;
  void on_frame() override;
  void on_gui(pf::Gui& gui) override;

 private:
  bool help_level() const;
  void run_help_cards();
  void move_card(const char* card, double y, double delay, const char* ease);
  void pause_sequence();
  void resume_sequence();
  static void restore_volume();

  pf::Fresh<bool> countdown_over_told;                   // the end of the countdown went to the log
  pf::Fresh<std::map<std::string, double>> requested_y;  // help card -> its last asked-for y
};
