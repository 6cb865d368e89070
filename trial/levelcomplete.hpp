// Levelcomplete: the result screen of a test ride in the level editor, on "Levelcompleteobj".
// Its first frame shows the ride's total (time bonus + ten times the flip points + 1000) and
// pays half of it into the trial coin total "Cash"; its buttons lead back to the editor, to a
// new level or the menu, open the terms page, tick the accept box and publish. Publishing only
// animates the screen: nothing is sent, written or stored for it.
#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/texture.hpp"

namespace pf {
class ScreenText;
}

class Levelcomplete : public pf::Copyable<Levelcomplete> {
 public:
  // ---- Run-wide state.
  inline static pf::Ref<pf::SceneObject> publishpopup;  // "publishsuccses"
  inline static pf::Ref<pf::ScreenText> publishtext;    // the text of "lvlcode" (never filled)
  // 1 once a screen has been fitted; 0 again after "Home", "Createnew" and "Replay". Whether a
  // screen is fitted is decided by `fittedscreen`, so a screen is fitted once per showing.
  inline static int i = 0;
  inline static pf::Ref<pf::SceneObject> fittedscreen;     // the screen object last fitted
  inline static int Publishcount = 0;                      // nothing reads it
  inline static float Finalminutes = 0, Finalseconds = 0;  // least rest time seen; not read
  static void reset_statics();

  // ---- Scene settings.
  std::string TermsUrl = "https://www.bikegame.invalid/terms.html";  // the terms page
  pf::Ref<pf::SceneObject> publishBtn, pclosingBtn, destination;     // not read

  // The total of the ride and the cash it pays: the whole number starting `bonus_text`, ten
  // times the flip points and 1000; half of it, the remainder dropped.
  struct Totals {
    int total = 0;
    int credit = 0;
  };
  static Totals totals(std::string_view bonus_text, int flip_points);

  // The buttons answering a press at pos (pixels from the bottom left), each on its own.
  void clickcontrol(pf::Vec2 pos);
  // Back to the editor: its camera and ride controls, the screen away and this component gone
  // at the end of the frame.
  void Leveleditretry();
  // As Leveleditretry, leaving the screen's own textures on.
  void Leveleditreplay();
  void adddelay() {}

  bool terms_accepted() const { return *TermsAccepted; }
  bool saved_to_server() const { return *savedtoServer; }
  int total() const { return *total_; }
  int cash() const { return static_cast<int>(*cashtoassign); }

  void on_create() override;
  void on_start() override;
  void on_frame() override;

 private:
  void toggle_terms();
  void publish();
  void back_to_editor(bool hide_screen);

  pf::Fresh<bool> TermsAccepted = true;
  pf::Fresh<bool> savedtoServer = false;
  pf::Fresh<bool> publishit = false, hidebutton = false, nowclick = false;
  pf::Fresh<std::string> Textfont;
  pf::Fresh<pf::Ref<pf::SceneObject>> Confirmationpopup, succespopup, Confirmpopup;
  pf::Fresh<pf::Ref<pf::Texture>> Quit, Publish, NewlevelscoreGui, Editlevel;
  pf::Fresh<float> Minutes = 0, Seconds = 0;
  pf::Fresh<float> timebonus = 0, cashtoassign = 0;
  pf::Fresh<float> w = 0, h = 0;  // the screen at the first frame, px
  pf::Fresh<int> total_ = 0;
};
