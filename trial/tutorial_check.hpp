// The editor tutorial's run-wide switch: on from the first frame of the tutorial scene until the
// tutorial's test ride hands over to the editor, or the tutorial scene is left another way.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/screen_elements.hpp"

class TutorialCheck : public pf::Copyable<TutorialCheck> {
 public:
  // Read when a test ride ends: in the tutorial it offers the way on to the level editor.
  inline static bool inTutorialMoode = false;
  inline static int HelpCount = 0;
  inline static const std::array<std::string, 3> ObjecttoSelect{"Curve90", "One4CircleSmall",
                                                                "BoxBiglThin"};
  inline static const float Deadpoint = -6;
  inline static pf::Ref<TutorialCheck> mee;

  // Scene wiring that nothing reads.
  pf::Ref<pf::ScreenTexture> helpArrow;
  pf::Ref<pf::ScreenTexture> MainPopUp;
  pf::Ref<pf::ScreenTexture> humabnChar;
  std::vector<pf::Ref<pf::Texture>> allTextures;
  std::vector<pf::Ref<pf::Texture>> Arrowdirection;
  std::vector<pf::Ref<pf::SceneObject>> planess;

  void on_start() override;
  // Leaving the tutorial scene, whichever way, ends tutorial mode: a later test ride in the
  // editor is never taken for the tutorial's.
  void on_destroy() override;

  static void reset_statics() {
    inTutorialMoode = false;
    HelpCount = 0;
    mee = nullptr;
  }
};
