// Tween-driven movers. Their swings ask for the turn as signed ("shortway" false), so a swing
// between +100 and −100 degrees goes back through 0, not round the back.
#include "track/tween_movers.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/tween/tween.hpp"

namespace tw = pf::tween;

void AnimObject::on_start() {
  constexpr const char* k_axes[] = {"x", "y", "z"};
  DirStr = k_axes[static_cast<int>(direction)];
  const tw::Args args{{DirStr, Value},
                      {"time", _time},
                      {"loopType", tw::LoopType::PingPong},
                      {"delay", _delay},
                      {"easeType", _easeType == easeType::linear ? "linear" : "easeInOutSine"},
                      {"shortway", false}};
  if (_animationType == AnimType::rotation)
    tw::rotate_to(object(), args);
  else
    tw::move_by(object(), args);
}

RopeJarAnimScript::RopeJarAnimScript() {
  expose("onComp1", &RopeJarAnimScript::onComp1);
  expose("onComp2", &RopeJarAnimScript::onComp2);
  expose("onComp3", &RopeJarAnimScript::onComp3);
  expose("onComp4", &RopeJarAnimScript::onComp4);
}

void RopeJarAnimScript::swing(float angle_deg, const char* then) {
  tw::rotate_to(object(), {{axis, angle_deg},
                           {"time", time},
                           {"easeType", "easeInOutQuad"},
                           {"OnComplete", then},
                           {"shortway", false}});
}

void RopeJarAnimScript::slide(float to, const char* then) {
  tw::move_to(
      object(),
      {{moveaxis, to}, {"time", movetime}, {"easeType", "easeInOutQuad"}, {"OnComplete", then}});
}

void RopeJarAnimScript::on_start() {
  if (ismoveto)
    slide(movefrom, "onComp3");
  else
    swing(-80, "onComp1");
}

void RopeJarAnimScript::onComp1() {
  swing(80, "onComp2");
}

void RopeJarAnimScript::onComp2() {
  swing(-80, "onComp1");
}

// The first slide and this one both go to movefrom: the weight rests there one slide's time.
void RopeJarAnimScript::onComp3() {
  slide(movefrom, "onComp4");
}

void RopeJarAnimScript::onComp4() {
  slide(moveto, "onComp3");
}

Rotateobj::Rotateobj() {
  expose("Rotate1", &Rotateobj::Rotate1);
  expose("Rotate2", &Rotateobj::Rotate2);
}

void Rotateobj::on_start() {
  if (!Isrotate) {
    Rotate1();
    return;
  }
  tw::rotate_by(object(), {{Axisname, Value},
                           {"time", Timetofinish},
                           {"easetype", "Linear"},
                           {"islocal", true},
                           {"loopType", "loop"}});
}

// Each swing is a back-and-forth tween cut short by the next one a quarter second after it
// reached its end, so the piece only ever turns between the two angles.
void Rotateobj::swing_to(float angle_deg, const char* next) {
  tw::rotate_to(object(), {{Axisname, angle_deg},
                           {"time", Timetofinish},
                           {"easetype", "Linear"},
                           {"islocal", true},
                           {"loopType", "pingPong"},
                           {"shortway", false}});
  call_later(next, Timetofinish + 0.25f);
}

void Rotateobj::Rotate1() {
  swing_to(Value, "Rotate2");
}

void Rotateobj::Rotate2() {
  swing_to(-Value, "Rotate1");
}

void Ping::on_start() {
  tw::move_to(object(), {{Axisname, Value},
                         {"time", Timetofinish},
                         {"easetype", tw::Ease::OutSine},
                         {"islocal", true},
                         {"Looptype", tw::LoopType::PingPong}});
}
