// The parts of a theme scene that pick what shows: the layout of the chosen level, and objects
// switched on when the scene starts.
#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"

// Holds the scene's level layouts in level order and shows the one of the level being played.
class Enablelevelcomponents : public pf::Copyable<Enablelevelcomponents> {
 public:
  std::vector<pf::Ref<pf::Transform>> Alllevels;
  bool IsTestingLevel = false;
  int LEVELNUMBER = 1;

  void on_start() override;
};

class Enabletheme : public pf::Copyable<Enabletheme> {
 public:
  pf::Ref<pf::SceneObject> Objecttoenable;
  void on_create() override {
    if (Objecttoenable) Objecttoenable->set_active(true);
  }
};
