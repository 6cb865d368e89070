// Tutorialhelp: the editor tutorial's start steps, cards and step table.
#include "legacy/tutorialhelp.hpp"

#include <cstddef>

#include "legacy/tut_sprite.hpp"
#include "menus/loading.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/ui/ui_controls.hpp"
#include "platform/ui/ui_graphics.hpp"
#include "platform/ui/ui_layout.hpp"

namespace {

// Puts a UI element (or any other object) at a local position, canvas units from its anchor.
void place(pf::SceneObject& o, pf::Vec2 at) {
  if (auto* rect = o.get<pf::UiRect>())
    rect->position = at;
  else
    o.transform().set_local_position({at.x, at.y, 0});
}

void set_active(pf::SceneObject* o, bool on) {
  if (o) o->set_active(on);
}

}  // namespace

Tutorialhelp::Tutorialhelp() {
  // The strings registered here are the names on_start and Nexthelp hand to call_later, so
  // renaming one means changing both places.
  expose("CallAfterDlay", &Tutorialhelp::CallAfterDlay);
  expose("Disableallbtns", &Tutorialhelp::Disableallbtns);
  expose("Checknow", &Tutorialhelp::Checknow);
  expose("Disablescrollbar", &Tutorialhelp::Disablescrollbar);
}

// The statics belong to the class and outlive an instance, so this puts each one back to its
// declared starting value.
void Tutorialhelp::reset_statics() {
  HelpMode = true;
  Helpcount = 0;
  HelpNum = 0;
  Xpos = 0;
  Ypos = 0;
  Obj = nullptr;
}

// Switches the button component, not its object, so the object stays active; an unset reference or
// an object without a UiButton is passed over.
void Tutorialhelp::set_button(pf::SceneObject* o, bool on) {
  if (!o) return;
  if (auto* b = o->get<pf::UiButton>()) b->set_enabled(on);
}

// Helpcount goes back to 0, a step Nexthelp has no case for, so nothing advances until a step
// number is set.
void Tutorialhelp::on_create() {
  set_active(HelpHolder.get(), false);
  Obj = this;
  if (HelpMode) Helpcount = 0;
}

void Tutorialhelp::on_start() {
  if (!HelpMode) return;
  set_active(Help_images.get(), false);
  call_later("Disablescrollbar", 2);
  // Both after 1 s: the items are switched back on after everything was switched off.
  call_later("Disableallbtns", 1);
  call_later("Checknow", 1);
}

void Tutorialhelp::Disableallbtns() {
  for (const auto& b : {Inventorybtn, Snapbtn, Themebtn, Endpointbtn, Testlevelbtn})
    set_button(b.get(), false);
  if (Objlistpar)
    for (pf::Transform* child : Objlistpar->transform().children())
      if (child->object().name() == "InventoryObj") set_button(&child->object(), false);
  // Besides switching buttons off, this brings up the first card: picture 1, with the arrow at
  // (-579, 72) turned 180 degrees.
  ShowHelp(1, -579, 72, 0);
}

// Sets every child of the list, unlike Disableallbtns: those named "InventoryObj" are switched on
// and any other child with a button is switched off.
void Tutorialhelp::Checknow() {
  if (!Objlistpar) return;
  for (pf::Transform* child : Objlistpar->transform().children())
    set_button(&child->object(), child->object().name() == "InventoryObj");
}

void Tutorialhelp::Disablescrollbar() {
  if (!Inventorylist) return;
  if (auto* view = Inventorylist->get<pf::UiScrollView>()) view->set_enabled(false);
}

void Tutorialhelp::Disableobjbutton() {
  if (Objlistpar)
    for (pf::Transform* child : Objlistpar->transform().children())
      if (child->object().name() == "InventoryObj") set_button(&child->object(), false);
  set_button(Inventorybtn.get(), false);
}

void Tutorialhelp::Enableendpoint() {
  set_button(Endpointbtn.get(), true);
}

void Tutorialhelp::HideRTController() {
  set_button(Endpointbtn.get(), true);
}

void Tutorialhelp::DisbleStartPoint() {
  set_button(Startpointbtn.get(), false);
}

void Tutorialhelp::gotoEditor() {
  loading::LoadTheLevel("Menu");
}

void Tutorialhelp::ShowHelp(int card, float xpos, float ypos, int direction) {
  set_active(HelpHolder.get(), true);
  if (pf::SceneObject* picture = Help_images.get()) {
    // Cards count from 1; a card the picture list does not hold leaves the picture as it is.
    const TutSprite* cards = picture->get<TutSprite>();
    auto* image = picture->get<pf::UiImage>();
    // For card 0 the cast wraps to a huge index, which is why the test below checks card >= 1 as
    // well as the list size. Card 3 reads element 2.
    const size_t index = static_cast<size_t>(card - 1);
    if (card >= 1 && cards && index < cards->tutImages.size()) {
      if (image) image->sprite = cards->tutImages[index];
    } else {
      pf::log::warn("tutorial: no picture for card " + std::to_string(card) + " (" +
                    std::to_string(cards ? cards->tutImages.size() : 0) + " cards)");
    }
    picture->set_active(true);
  }
  pf::SceneObject* arrow = Arrow.get();
  if (arrow) {
    // The arrow is moved and hidden first, then shown again only if the direction yields an angle,
    // so an arrow from an earlier card does not linger.
    place(*arrow, {xpos, ypos});
    arrow->set_active(false);
  }
  // Minus one means "no arrow". Zero cannot serve for that, because direction 2 is a real turn of
  // 0 degrees; hence the >= 0 test below.
  float turn_deg = -1;
  switch (direction) {
    case 0:
      turn_deg = 180;
      break;
    case 1:
      turn_deg = 90;
      break;
    case 2:
      turn_deg = 0;
      break;
    case 3:
      turn_deg = 270;
      break;
    case 5:
      if (Help_images) place(*Help_images, {xpos, ypos});
      break;
    default:
      break;
  }
  if (arrow && turn_deg >= 0) {
    arrow->transform().set_local_euler({0, 0, turn_deg});
    arrow->set_active(true);
  }
}

// Reads the statics when the delay ends, not when it was requested, so a change made to HelpNum,
// Xpos or Ypos in between decides what appears.
void Tutorialhelp::CallAfterDlay() {
  ShowHelp(HelpNum, static_cast<float>(Xpos), static_cast<float>(Ypos), 5);
}

// Helpcount is read but not advanced here. Step and card numbers differ: steps 2 and 3 both show
// card 2, step 4 shows card 3, and step 8 shows card 7.
void Tutorialhelp::Nexthelp() {
  pf::log::info("tutorial step " + std::to_string(Helpcount));
  const auto show_later = [this] { call_later("CallAfterDlay", 0.5f); };
  switch (Helpcount) {
    case 1:
      set_active(HelpHolder.get(), false);
      break;
    case 2:
      // The holder disappears for the half second until the delayed ShowHelp switches it on again.
      set_active(HelpHolder.get(), false);
      HelpNum = 2;
      Xpos = -401;
      Ypos = 119;
      show_later();
      break;
    case 3:
      HelpNum = 2;
      Xpos = -383;
      Ypos = 107;
      // Direction 4 shows the card at once, without an arrow and without moving the picture. The
      // position stored just above is therefore not used by this call; it serves steps 4 and 5,
      // which set none of their own.
      ShowHelp(2, 0, 0, 4);
      break;
    case 4:
      HelpNum = 3;
      show_later();
      break;
    case 5:
      HelpNum = 4;
      show_later();
      break;
    case 6:
      HelpNum = 5;
      // Later delayed cards inherit this position too: step 8 sets only HelpNum, so after step 6
      // card 7 also goes to (0, 0).
      Xpos = 0;
      Ypos = 0;
      show_later();
      break;
    case 7:
      HelpNum = 6;
      set_active(HelpHolder.get(), false);
      break;
    case 8:
      HelpNum = 7;
      show_later();
      // The button appears immediately, half a second ahead of card 7.
      set_active(okBtn.get(), true);
      break;
    default:
      break;
  }
}
