// The panel and button tween effects.
#include "menus/tween_effects.hpp"

#include "menus/menupage.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/ui_graphics.hpp"
#include "platform/ui/ui_layout.hpp"

// Starts the tweens of panels and buttons when a component is enabled, begins or is pressed. Entry
// effects are "from" tweens: they jump to a start value and end at the value the object had, so
// most of the code is about putting the object at rest before the tween begins. Endless effects
// are chains of short steps, each naming the next through a completion callback or a timed call,
// and those names must match the ones exposed in the constructors.
void SlideAndGrowIn(const std::vector<pf::Ref<pf::SceneObject>>& slide,
                    const std::vector<pf::Ref<pf::SceneObject>>& grow, float val) {
  for (const pf::Ref<pf::SceneObject>& o : slide) {
    if (!o) continue;
    // UI elements move by their anchored position, so the start is counted from that.
    const pf::UiRect* rect = o->get<pf::UiRect>();
    const float x = rect ? rect->position.x : o->transform().position().x;
    pf::tween::move_from(*o, {{"x", x - val}, {"time", 0.5}, {"delay", 0}});
  }
  for (std::size_t i = 0; i < grow.size(); ++i) {
    if (!grow[i]) continue;
    // The growth is staggered: objects 0, 1 and 2 start after 0.5, 0.7 and 0.9 s, the first just
    // as the slides end. A null entry is skipped but still uses up its 0.2 s step.
    pf::tween::scale_from(
        *grow[i], {{"Scale", 0}, {"time", 1}, {"delay", 0.5 + 0.2 * static_cast<double>(i)}});
  }
}

namespace tw = pf::tween;

void MoveTweenAnim::on_enable() {
  Slide(tweenType, false);
}

void MoveEffectHandler::on_enable() {
  Slide("easeInOutBack", true);
}

void MoveTweenAnim::Slide(const std::string& ease, bool local_only) {
  pf::UiRect* rect = object().get<pf::UiRect>();
  // MoveEffectHandler passes true, so without a UI rect it leaves the object untouched.
  if (local_only && !rect) return;
  auto rest = [&] {
    return rect ? pf::Vec3{rect->position.x, rect->position.y, 0} : transform().local_position();
  };
  // The rest position is captured only while it still reads (0, 0, 0); any other value, whether
  // set in the scene or captured earlier, is kept.
  if (_InitialPosition == pf::Vec3{}) _InitialPosition = rest();
  // The old tween has to stop before the position is put back, or it would go on moving the object
  // away from rest.
  tw::stop(object());  // a slide cut short stops dead, and starts over from the rest position
  if (rect) {
    rect->position = {_InitialPosition.x, _InitialPosition.y};
  } else {
    transform().set_local_position(_InitialPosition);
  }
  const char* axis = nullptr;
  float sign = 1;
  switch (_moveMode) {
    case eMOVE_MODE::Up:
      axis = "y";
      break;
    case eMOVE_MODE::Down:
      axis = "y";
      sign = -1;
      break;
    case eMOVE_MODE::Left:
      axis = "x";
      sign = -1;
      break;
    case eMOVE_MODE::Right:
      axis = "x";
      break;
    default:
      // A mode outside the four sides leaves the object at rest with no slide.
      return;
  }
  // The start is reckoned from the local coordinate, which is where the slide ends.
  const pf::Vec3 at = _InitialPosition;
  // With rest x = 200, Left and a distance of 1000, the slide starts at 200 - 1000 = -800 and ends
  // at 200.
  const float from = (axis[0] == 'x' ? at.x : at.y) + sign * defaultValue;
  tw::move_from(object(), {{axis, from},
                           {"time", moveTime},
                           {"delay", moveDelay},
                           {"easetype", ease},
                           {"islocal", true}});
}

void ScaleTweenAnim::on_enable() {
  // With the once-only flag set, a later enabling returns here before the scale is touched.
  if (IsAnimOncePerSceneActive && Animcount > 0) return;
  tw::stop(object());
  // The full scale is set first because scale_from grows towards the scale it finds; an
  // interrupted growth would otherwise become the new end size.
  transform().set_local_scale(DefaultScaleValue);
  tw::scale_from(object(), {{"x", 0},
                            {"y", 0},
                            {"time", AnimTime},
                            {"delay", AnimDelay},
                            {"islocal", true},
                            {"easetype", tweenType}});
  ++Animcount;
}

void LoopScaleTweenAnim::on_enable() {
  // Drops a start still pending from an earlier enabling, so quick toggling leaves one StartAnim
  // and the delay counts from the last enabling.
  cancel_calls("StartAnim");
  transform().set_local_scale({1, 1, 1});
  call_later("StartAnim", _delay);
}

void LoopScaleTweenAnim::StartAnim() {
  tw::stop(object());
  // The pulse swings between the current scale and the target, so it must begin at 1 to run from 1
  // to _xx and _yy.
  transform().set_local_scale({1, 1, 1});
  tw::scale_to(
      object(),
      {{"x", _xx}, {"y", _yy}, {"time", _time}, {"easetype", _easetype}, {"looptype", _looptype}});
}

tweenTexture::tweenTexture() {
  expose("tweenagain", &tweenTexture::tweenagain);
  expose("tweenagain2", &tweenTexture::tweenagain2);
}

void tweenTexture::on_start() {
  mee = this;
  actualPos = transform().position().y;
  moveto = actualPos - yLimit;
  pf::log::info("tweenTexture: " + std::to_string(moveto) + " " + std::to_string(actualPos));
  // Starts the chain with a fade to 0; tweenagain and tweenagain2 then call each other. After this
  // first fade a cycle takes 0.1 + 0.2 s up and 0.2 s down, 0.5 s in all.
  Blink(0, 0.1f, "tweenagain");
}

void tweenTexture::tweenagain() {
  Blink(1, 0.1f, "tweenagain2");
}

void tweenTexture::tweenagain2() {
  Blink(0, 0, "tweenagain");
}

void tweenTexture::Blink(float alpha, float delay_s, const char* next) {
  pf::Ref<pf::SceneObject> target = pf::SceneObject::find(object().name());
  // Without a target no fade is started, so no completion comes and the blinking ends.
  if (!target) return;
  tw::fade_to(*target, {{"a", alpha},
                        {"time", 0.2},
                        {"delay", delay_s},
                        {"easetype", "easeOutExpo"},
                        {"oncomplete", next}});
}

Pingpong::Pingpong() {
  expose("youBlink1", &Pingpong::youBlink1);
  expose("youBlink2", &Pingpong::youBlink2);
  expose("OnComplete", &Pingpong::OnComplete);
  expose("OnComplete1", &Pingpong::OnComplete1);
}

void Pingpong::on_start() {
  tw::scale_to(object(), {{"x", -0.08}, {"y", -0.04}, {"time", 0.5}, {"easetype", "linear"}});
  tw::fade_to(object(), {{"a", 1}, {"time", 0.5}, {"easetype", "linear"}});
  call_later("youBlink1", 1);
}

void Pingpong::youBlink1() {
  tw::scale_to(object(),
               {{"scale", pf::Vec3{}}, {"time", 2}, {"easetype", "easeOutElasticPelodra"}});
  // The next step is timed, not tied to the tween's end: it comes after 1 s, halfway through this
  // 2 s tween.
  call_later("youBlink2", 1);
}

void Pingpong::youBlink2() {
  tw::scale_to(
      object(),
      {{"scale", pf::Vec3{-0.02f, -0.01f, 0}}, {"time", 2}, {"easetype", "easeOutElasticPelodra"}});
  call_later("youBlink1", 1);
}

void Pingpong::OnComplete() {
  tw::scale_to(
      object(),
      {{"scale", pf::Vec3{}}, {"time", 0.8}, {"delay", 1}, {"easetype", "easeOutElasticPelodra"}});
  tw::fade_to(object(), {{"a", 1}, {"time", 0.2}, {"delay", 1}, {"easetype", "easeincubic"}});
}

void Buttoneffect::on_create() {
  Scalevalues = transform().local_scale();
}

// Disabling can cut a punch short, so the scale is restored here. This relies on on_create having
// stored it; until then Scalevalues is zero.
void Buttoneffect::on_enable() {
  transform().set_local_scale(Scalevalues);
}

void Buttoneffect::on_pointer_down() {
  tw::punch_scale(object(), {0.4f, 0.4f, 0}, 0.15f);
}

void Buttonsoundscript::on_enable() {
  // Unlike Buttoneffect, this sets a scale of 1 whatever size the scene gave the button.
  transform().set_local_scale({1, 1, 1});
}

void Buttonsoundscript::on_pointer_down() {
  // Without a menu page the click is skipped, but the punch still plays.
  if (Menupage::Obj) Menupage::Playbuttonsound();
  tw::punch_scale(object(), {{"amount", pf::Vec3{Scalevaluenew, Scalevaluenew, 0}},
                             {"time", 0.1},
                             {"delay", 0},
                             {"easetype", "easeoutback"}});
}

FadeEffectHandler::FadeEffectHandler() {
  expose("OnUpdateProcess", &FadeEffectHandler::OnUpdateProcess);
}

void FadeEffectHandler::on_enable() {
  tw::stop(object());
  // Applies the starting alpha at once, so the graphic does not show its old alpha while fadeDelay
  // runs.
  OnUpdateProcess(_fademode == eFADE_MODE::FadeIn ? 0 : 1);
  RequestToFadeFrom(fadeTime, fadeDelay, fadeAmount);
}

void FadeEffectHandler::RequestToFadeFrom(float time_s, float delay_s, float amount) {
  tw::value_to(object(), {{"from", _fademode == eFADE_MODE::FadeIn ? 0.0 : 1.0},
                          {"to", amount},
                          {"time", time_s},
                          {"delay", delay_s},
                          {"easetype", "linear"},
                          {"onupdate", "OnUpdateProcess"}});
}

void FadeEffectHandler::OnUpdateProcess(float value) {
  if (auto* g = object().get<pf::UiGraphic>()) g->color.a = value;
}

void Buttonanim::on_enable() {
  tw::scale_from(
      object(),
      {{"x", 0}, {"y", 0}, {"time", 0.5}, {"delay", delayvalue}, {"easetype", "easeoutback"}});
}

void Buttonanim::on_disable() {
  // Back to full size, because the next scale_from grows to the scale it finds and a half-grown
  // button would stay small.
  transform().set_local_scale({1, 1, 1});
  tw::stop(object());
}

void SetRenderQueue::on_start() {
  pf::Renderer* r = object().get<pf::Renderer>();
  // An empty queues list leaves the materials as they are, whatever queue holds.
  if (!r || r->material_count() == 0 || queues.empty()) return;
  if (pf::Material* m = r->shared_material(0)) m->render_queue = queue;
  // The shorter list sets the limit: with 3 queues and 2 materials, the third queue is ignored.
  for (int i = 0; i < static_cast<int>(queues.size()) && i < r->material_count(); ++i)
    if (pf::Material* m = r->shared_material(i)) m->render_queue = queues[static_cast<size_t>(i)];
}
