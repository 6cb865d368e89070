// Small tween effects for panels and buttons: slides, grows, pulses, blinks, presses that punch
// the button (one with the click), a fade of a graphic's alpha, and material render order. They
// act only on being enabled or disabled, their first frame, a pointer press and timed calls.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/math/vec.hpp"

// The pop-up entry of the skip-level panel and the share pop-up: each of `slide` comes in along x
// from `val` to the left of its place in 0.5 s (canvas units on UI elements, else world units),
// and each object i of `grow` grows from nothing in 1 s after 0.5 + 0.2 i seconds.
void SlideAndGrowIn(const std::vector<pf::Ref<pf::SceneObject>>& slide,
                    const std::vector<pf::Ref<pf::SceneObject>>& grow, float val);

// Where a slide comes from: the panel starts defaultValue away on that side.
enum class eMOVE_MODE { Up = 0, Down = 1, Left = 2, Right = 3 };

// Slides its object in from one side whenever it is enabled, from its remembered rest position.
class MoveTweenAnim : public pf::Copyable<MoveTweenAnim> {
 public:
  using eMOVE_MODE = ::eMOVE_MODE;
  eMOVE_MODE _moveMode = eMOVE_MODE::Up;
  float moveTime = 0.5f;      // s
  float moveDelay = 0;        // s
  float defaultValue = 1000;  // distance: canvas units for UI rects, world units otherwise
  pf::Vec3 _InitialPosition;  // the rest position; (0, 0, 0) until captured
  std::string tweenType = "spring";

  void on_enable() override;

 protected:
  // One slide: capture, reset, and a move-from along the mode's axis.
  void Slide(const std::string& ease, bool local_only);
};

// MoveTweenAnim for UI rects only, always local, always "easeInOutBack".
class MoveEffectHandler : public pf::Copyable<MoveEffectHandler, MoveTweenAnim> {
 public:
  MoveEffectHandler() { moveTime = 0; }
  void on_enable() override;
};

// Grows its object from nothing whenever it is enabled (or only the first time).
class ScaleTweenAnim : public pf::Copyable<ScaleTweenAnim> {
 public:
  float AnimTime = 0.5f;  // s
  float AnimDelay = 0;    // s
  pf::Vec3 DefaultScaleValue{1, 1, 1};
  std::string tweenType = "spring";
  bool IsAnimOncePerSceneActive = false;
  int Animcount = 0;  // how often it has played

  void on_enable() override;
};

// An endless pulse of the scale, started _delay after the last enabling.
class LoopScaleTweenAnim : public pf::Copyable<LoopScaleTweenAnim> {
 public:
  float _xx = 1.1f, _yy = 1.1f;
  float _time = 0.5f;  // s each way
  float _delay = 0;    // s
  std::string _easetype = "linear";
  std::string _looptype = "pingpong";

  LoopScaleTweenAnim() { expose("StartAnim", &LoopScaleTweenAnim::StartAnim); }
  void on_enable() override;
  void StartAnim();
};

// An endless blink of the alpha of the scene's first object with its object's name.
class tweenTexture : public pf::Copyable<tweenTexture> {
 public:
  float yLimit = 0.04f;
  float moveto = 0, actualPos = 0;
  bool moveUp = false;
  inline static pf::Ref<tweenTexture> mee;

  tweenTexture();
  void on_start() override;
  void tweenagain();
  void tweenagain2();

 private:
  void Blink(float alpha, float delay_s, const char* next);
};

// A shrinking, wobbling scale with a fade in, repeated by timed calls.
class Pingpong : public pf::Copyable<Pingpong> {
 public:
  Pingpong();
  void on_start() override;
  void youBlink1();
  void youBlink2();
  void OnComplete();
  void OnComplete1() { OnComplete(); }
};

// Restores its scale when enabled and punches it on a press.
class Buttoneffect : public pf::Copyable<Buttoneffect> {
 public:
  pf::Vec3 Scalevalues;  // the scale at creation

  void on_create() override;
  void on_enable() override;
  void on_pointer_down() override;
};

// The button click and a punch of the scale on a press.
class Buttonsoundscript : public pf::Copyable<Buttonsoundscript> {
 public:
  float Scalevaluenew = 1;  // punch amount on x and y

  void on_enable() override;
  void on_pointer_down() override;
};

enum class eFADE_MODE { FadeIn = 0, fadeOut = 1 };

// Fades its UI graphic's alpha from 0 (in) or 1 (out) to fadeAmount whenever it is enabled.
class FadeEffectHandler : public pf::Copyable<FadeEffectHandler> {
 public:
  using eFADE_MODE = ::eFADE_MODE;
  eFADE_MODE _fademode = eFADE_MODE::FadeIn;
  float fadeAmount = 0;
  float fadeTime = 0;   // s
  float fadeDelay = 0;  // s

  FadeEffectHandler();
  void on_enable() override;
  void RequestToFadeFrom(float time_s, float delay_s, float amount);
  // Sets the graphic's alpha, keeping its colour.
  void OnUpdateProcess(float value);
};

// Grows its object in when enabled; put back and stopped when disabled.
class Buttonanim : public pf::Copyable<Buttonanim> {
 public:
  float delayvalue = 1;  // s

  void on_enable() override;
  void on_disable() override;
};

// Sets the render queues of its renderer's shared materials at its first frame.
class SetRenderQueue : public pf::Copyable<SetRenderQueue> {
 public:
  int queue = 1;
  std::vector<int> queues;

  void on_start() override;
};
