// Small pieces of the menu scenes: a static "something moves" event, a graphic that lets touches
// through, a string-trimming check, and the empty or data-only Scalingbuttons and BaseObj.
#pragma once

#include <array>
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/ui/ui_graphics.hpp"

class WuxelCustomEvent {
 public:
  using CustomEvent = pf::Event<pf::SceneObject&>;
  inline static CustomEvent onSomeBodyMoving;

  // Raises onSomeBodyMoving with gmm; nothing happens without subscribers.
  static void tellIamMoving(pf::SceneObject& gmm);
};

// On a UI graphic: it never takes a touch or click, which go to what lies behind it.
class GraphicIgnoreRaycast : public pf::Copyable<GraphicIgnoreRaycast>, public pf::UiRaycastFilter {
 public:
  bool accepts(pf::Vec2 px) const override { return IsRaycastLocationValid(px, nullptr); }
  bool IsRaycastLocationValid(pf::Vec2 /*sp*/, const pf::Component* /*eventCamera*/) const {
    return false;
  }
};

// Logs Str1 without its blanks at the first frame.
class trimspace : public pf::Copyable<trimspace> {
 public:
  std::string Str1 = "I am legend";
  std::array<char, 1> chartrim{};

  void on_start() override;
};

class Scalingbuttons : public pf::Copyable<Scalingbuttons> {};

struct BaseObj {
  std::string name;
  int xx = 0, yy = 0, zz = 0;
};
