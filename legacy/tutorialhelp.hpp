// Tutorialhelp: the level editor's guided tutorial. It switches the editor's controls off and on
// and shows a card (a picture with an arrow at the control to use next); the scene's own
// buttons set Helpcount and call Nexthelp to move on through the cards.
#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"

class Tutorialhelp : public pf::Copyable<Tutorialhelp> {
 public:
  inline static bool HelpMode = true;  // nothing changes it
  inline static int Helpcount = 0;     // the step Nexthelp shows
  inline static int HelpNum = 0;       // the card to show, from 1
  inline static int Xpos = 0;          // where the delayed card goes, canvas units
  inline static int Ypos = 0;
  inline static pf::Ref<Tutorialhelp> Obj;

  pf::Ref<pf::SceneObject> Objlistpar;  // parent of the inventory's item buttons
  pf::Ref<pf::SceneObject> Inventorybtn;
  pf::Ref<pf::SceneObject> Snapbtn;
  pf::Ref<pf::SceneObject> Themebtn;
  pf::Ref<pf::SceneObject> Endpointbtn;
  pf::Ref<pf::SceneObject> Startpointbtn;
  pf::Ref<pf::SceneObject> Testlevelbtn;
  pf::Ref<pf::SceneObject> Inventorylist;  // carries the inventory's scroll view
  pf::Ref<pf::SceneObject> HelpHolder;     // holds the card
  pf::Ref<pf::SceneObject> Help_images;    // the card's picture, with a TutSprite
  pf::Ref<pf::SceneObject> Arrow;
  pf::Ref<pf::SceneObject> okBtn;  // switched on with the last card
  // Scene wiring that nothing reads.
  pf::Ref<pf::SceneObject> Themeslistpar;
  pf::Ref<pf::SceneObject> Scorebar;
  pf::Ref<pf::SceneObject> Themesbtn;
  std::string Allimages = "***********imgs****";

  Tutorialhelp();

  void on_create() override;
  void on_start() override;

  // Shows card `HelpNum` (from 1) with the arrow at (xpos, ypos) canvas units from the card
  // holder's centre, turned by `direction` (0: 180 degrees, 1: 90, 2: 0, 3: 270; 4 and others:
  // no arrow; 5: no arrow, and the card itself goes to (xpos, ypos)).
  void ShowHelp(int HelpNum, float xpos, float ypos, int direction);
  // Shows the card of step Helpcount.
  void Nexthelp();
  void CallAfterDlay();
  void Disableallbtns();
  void Checknow();
  void Disablescrollbar();
  void Disableobjbutton();
  void Enableendpoint();
  void HideRTController();
  void DisbleStartPoint();
  void gotoEditor();

  static void reset_statics();

 private:
  static void set_button(pf::SceneObject* o, bool on);
};
