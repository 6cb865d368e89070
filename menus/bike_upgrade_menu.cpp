// The showroom bike and the dressing of its rider.
#include "menus/bike_upgrade_menu.hpp"

#include "platform/math/quat.hpp"
#include "platform/render/material.hpp"
#include "platform/tween/tween.hpp"

namespace {

void set_texture(pf::Renderer* r, const pf::Texture& t) {
  // The material takes the texture's name, not a reference to it. A missing renderer or material
  // is skipped.
  if (pf::Material* m = r ? r->material() : nullptr) m->main_texture = t.name();
}

// Texture `number` - 1 of the list, or none for a number without a filled slot.
const pf::Texture* numbered(const std::vector<pf::Ref<pf::Texture>>& list, int number) {
  // The range check comes before the cast, so zero and negative numbers never become large
  // indices. With ten slots, number 10 gives element 9 and number 11 gives none.
  if (number < 1 || number > static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(number - 1)].get();
}

}  // namespace

// Animated rider and ragdoll are changed together, so the outfit matches whichever of the two is
// visible.
void RBike_Upgrade::SetHelmetTexture(const pf::Texture& txtr) {
  set_texture(anim_helmet.get(), txtr);
  set_texture(ragdoll_helmet.get(), txtr);
}

void RBike_Upgrade::SetCharJacketTexture(const pf::Texture& txtr) {
  set_texture(anim_jacket.get(), txtr);
  set_texture(ragdoll_jacket.get(), txtr);
}

void RBike_Upgrade::SetCharPantTexture(const pf::Texture& txtr) {
  set_texture(anim_pant.get(), txtr);
  set_texture(ragdoll_pant.get(), txtr);
}

void BikeUpgrade_Menu::on_create() {
  // The order matters: ShowChar dresses the model that ShowBike has just stored in Bike.
  ShowBike();
  ShowChar();
}

void BikeUpgrade_Menu::UpdateBike() {
  ShowBike();
  ShowChar();
}

void BikeUpgrade_Menu::ShowBike() {
  // Cleared first, so a number with no model leaves Bike empty and ShowChar does nothing, instead
  // of dressing the previous bike.
  Bike = {};
  for (std::size_t i = 0; i < bikes.size(); ++i) {
    pf::SceneObject* model = bikes[i].get();
    if (!model) continue;
    if (static_cast<int>(i) + 1 != current_bikeMenu) {
      model->set_active(false);
      continue;
    }
    model->set_active(true);
    // Position and rotation are reset before the slide is set up, so each showing starts from the
    // same pose whatever an earlier one left behind.
    model->transform().set_local_position({});
    model->transform().set_local_rotation(pf::Quat::identity());
    pf::tween::move_from(*model,
                         {{"x", -10}, {"time", 0.6}, {"islocal", true}, {"easetype", "linear"}});
    Bike = model;
  }
}

void BikeUpgrade_Menu::ShowChar() {
  // The rider is looked up on each call because Bike may by now be another model.
  RBike_Upgrade* rider = Bike ? Bike->get_in_children<RBike_Upgrade>() : nullptr;
  if (!rider) return;
  if (const pf::Texture* t = numbered(helmets, current_helmetMenu)) rider->SetHelmetTexture(*t);
  if (const pf::Texture* t = numbered(jackets, current_jacketMenu)) rider->SetCharJacketTexture(*t);
  if (const pf::Texture* t = numbered(pants, current_pantMenu)) rider->SetCharPantTexture(*t);
}
