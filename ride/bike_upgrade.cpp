// Bike spawn and the start countdown.
#include "ride/bike_upgrade.hpp"

#include "menus/loading.hpp"
#include "menus/upgradepage.hpp"
#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/math/quat.hpp"
#include "platform/tween/tween.hpp"
#include "ride/rbike.hpp"

// Puts the chosen bike into the level, dresses its rider and runs the start countdown. ShowBike
// has to run before ShowChar, which looks for the RBike inside the object just created and
// publishes it as RBike::obj. The constructor exposes the two methods that are scheduled or
// cancelled by name, so those strings must stay the same.
BikeUpgrade::BikeUpgrade() {
  expose("ShowStart", &BikeUpgrade::ShowStart);
  expose("waitingAnim", &BikeUpgrade::waitingAnim);
}

void BikeUpgrade::ShowBike() {
  // The index is 0-based and the resource names start at 1: index 0 loads "Bike_1".
  const std::string name = "Bike_" + std::to_string(Upgradepage::Bikeindexvalue + 1);
  Bike = pf::res::create(name, Bikeinstantiationposititon, pf::Quat{});
  if (!Bike) {
    pf::log::error("no bike resource \"" + name + "\": no bike in this level");
    return;
  }
  Bike->set_active(true);
  pf::log::event("spawned " + name);
}

namespace {
// An index outside the list gives nullptr, and the caller then leaves that piece of clothing as it
// is.
const pf::Texture* outfit(const std::vector<pf::Ref<pf::Texture>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(index)].get();
}
}  // namespace

void BikeUpgrade::ShowChar() {
  // The garage's choice wins over the chosen bike's own outfit.
  const int from = OutfitFromGarage ? 1 : 0;
  if (!OutfitFromGarage)
    current_pant = current_jacket = current_helmet = Upgradepage::Bikeindexvalue;
  // A bike that was never made is neither dressed nor made the player's.
  RBike* bike = Bike ? Bike->get_in_children<RBike>() : nullptr;
  if (!bike) return;
  // Garage numbers start at 1, so item 3 reads entry 3 - 1 = 2; a bike index of 2 reads entry 2
  // unchanged.
  if (const pf::Texture* t = outfit(helmets, current_helmet - from)) bike->SetHelmetTexture(*t);
  if (const pf::Texture* t = outfit(jackets, current_jacket - from)) bike->SetCharJacketTexture(*t);
  if (const pf::Texture* t = outfit(pants, current_pant - from)) bike->SetCharPantTexture(*t);
  RBike::obj = bike;
}

void BikeUpgrade::Createbikenow() {
  ShowBike();
  ShowChar();
}

void BikeUpgrade::StartGame() {
  if (loading::Instance) loading::Instance->HandleActive(false);
  call_repeating("ShowStart", 1, 1);
}

void BikeUpgrade::ShowStart() {
  // Stops the waiting text, which would otherwise write over the countdown in the same label.
  cancel_calls("waitingAnim");
  if (StartText) {
    StartText->align = pf::TextAlign::MiddleCenter;
    const pf::Vec3 s = StartText->transform().local_scale();
    pf::tween::scale_from(StartText->object(), {{"x", 3 * s.x}, {"y", 3 * s.y}});
  }
  static const char* const k_steps[] = {"1", "2", "3", "Go"};
  // Calls at 1, 2, 3 and 4 s show the four steps; the fifth, at 5 s, finds startVal at 4, releases
  // the ride and ends the repetition.
  if (startVal < 4) {
    if (StartText) StartText->text = k_steps[startVal];
    pf::log::event(std::string("countdown: ") + k_steps[startVal]);
    ++startVal;
  } else if (startVal == 4) {
    IsGamePaused = false;
    if (StartText) StartText->object().set_active(false);
    cancel_calls("ShowStart");
    pf::log::event("countdown over: ride");
  }
}

void BikeUpgrade::waitingAnim() {
  static const char* const k_dots[] = {"WAITING.", "WAITING..", "WAITING..."};
  if (StartText) StartText->text = k_dots[count];
  count = (count + 1) % 3;
}

void Bikeinstantiationpos::on_create() {
  // Stored before the spawn because ShowBike reads it. With no BikeUpgrade yet, only the position
  // is kept, for a later Createbikenow.
  BikeUpgrade::Bikeinstantiationposititon = transform().position();
  if (!BikeUpgrade::Instance) return;
  BikeUpgrade::Instance->ShowBike();
  BikeUpgrade::Instance->ShowChar();
}
