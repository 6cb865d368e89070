// The level's celebration effects, set in the scene; the level controller copies them at the
// finish.
#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/render/particle_system.hpp"

class GameEffectsControler : public pf::Copyable<GameEffectsControler> {
 public:
  inline static pf::Ref<GameEffectsControler> instance;

  std::vector<pf::Ref<pf::SceneObject>> EndParticleEffects;  // 0 to 2 play at the finish
  std::vector<pf::Ref<pf::SceneObject>> particleSystems;     // 0 plays at the finish
  pf::Ref<pf::ParticleSystem> savePointEffect;
  pf::Ref<pf::SceneObject> savePointEffect2;
  pf::Ref<pf::SceneObject> savePointEffect3;
  pf::Ref<pf::SceneObject> stareffparent;

  void on_create() override { instance = this; }
};
