// The showroom bike: the garage's chosen bike model, sliding in, with its rider dressed in the
// chosen helmet, jersey and pants (RBike_Upgrade on each model does the dressing).
#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/texture.hpp"

// The rider's outfit parts of one showroom model: the animated rider and its ragdoll twin.
class RBike_Upgrade : public pf::Copyable<RBike_Upgrade> {
 public:
  pf::Ref<pf::Renderer> anim_helmet, ragdoll_helmet, anim_jacket, ragdoll_jacket, anim_pant,
      ragdoll_pant;

  // Each sets the main texture of both renderers of its part (their own material instances).
  void SetHelmetTexture(const pf::Texture& txtr);
  void SetCharJacketTexture(const pf::Texture& txtr);
  void SetCharPantTexture(const pf::Texture& txtr);
};

class BikeUpgrade_Menu : public pf::Copyable<BikeUpgrade_Menu> {
 public:
  inline static pf::Ref<BikeUpgrade_Menu> Instance;  // set at the first frame

  // The chosen numbers, 1-based.
  int current_bikeMenu = 1, current_jacketMenu = 1, current_pantMenu = 1, current_helmetMenu = 1;
  std::vector<pf::Ref<pf::SceneObject>> bikes;  // model i shows bike number i + 1
  pf::Ref<pf::SceneObject> Bike;                // the model on show; none when no model matched
  // Outfit textures, texture k for number k + 1; the scene fills the slots.
  std::vector<pf::Ref<pf::Texture>> helmets = std::vector<pf::Ref<pf::Texture>>(10);
  std::vector<pf::Ref<pf::Texture>> jackets = std::vector<pf::Ref<pf::Texture>>(10);
  std::vector<pf::Ref<pf::Texture>> pants = std::vector<pf::Ref<pf::Texture>>(10);

  void on_create() override;
  void on_start() override { Instance = this; }

  // ShowBike then ShowChar; the garage calls it after every choice.
  void UpdateBike();
  // Shows model current_bikeMenu - 1 alone, sliding in from local x -10 over 0.6 s.
  void ShowBike();
  // Dresses the model on show; a number without a texture leaves that part as it is.
  void ShowChar();
};
