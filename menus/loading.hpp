// The scene loader kept across scenes: starts an asynchronous load by scene name.
#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"

class loading : public pf::Copyable<loading> {
 public:
  inline static pf::Ref<loading> Instance;  // the overlay, set at creation
  // The load started by LoadTheLevel; none when idle.
  inline static pf::Ref<pf::SceneLoad> asyncObject;
  inline static int Int_val = 0;

  void on_create() override { Instance = this; }
  // Shows or hides the overlay.
  void HandleActive(bool on) { object().set_active(on); }

  // Starts loading the scene `str` in place of the current one.
  static void LoadTheLevel(const std::string& str) {
    Int_val = 0;
    asyncObject = pf::scene::load_async(str);
  }
};
