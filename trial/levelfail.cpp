// Levelfail: the failed screen's entry, its ray-picked buttons and their pop.
#include "trial/levelfail.hpp"

#include "menus/level_pages.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/input/input.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/render/camera.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/screen_elements.hpp"

// The timed calls in on_enable find these methods by name, so the strings must agree.
void Levelfail::on_create() {
  expose("adddelay", &Levelfail::adddelay);
  expose("Enablebg", &Levelfail::Enablebg);
  expose("MakeretryReadyTrue", &Levelfail::MakeretryReadyTrue);
}

// Runs at each switch-on, not once per level: Leveltarget switches the component off when the
// level is created, and switching it on again starts the screen.
void Levelfail::on_enable() {
  pf::log::event("trial " + pf::scene::active().name + ": failed");
  show(true);
  // Must follow show(true), which switches on every child and would bring the background up at
  // once if it is one of them.
  if (Bg) Bg->set_active(false);
  call_later("adddelay", 1);
  call_later("Enablebg", 0.5f);
  // One source serves every showing: adding one each time would pile them up.
  if (!object().get<pf::AudioSource>()) object().add<pf::AudioSource>();
  object().get<pf::AudioSource>()->play();
  if (pauseBtn) pauseBtn->set_active(false);
  // Locks the buttons again on each showing, so a press left over from the ride cannot pick one
  // during the first second.
  retryReady = false;
  call_later("MakeretryReadyTrue", 1);
}

void Levelfail::on_disable() {
  show(false);
}

void Levelfail::Enablebg() {
  if (Bg) Bg->set_active(true);
}

void Levelfail::MakeretryReadyTrue() {
  retryReady = true;
}

// Only the children are switched. The object itself stays active, so its component can be enabled
// again later.
void Levelfail::show(bool on) {
  for (pf::Transform* child : transform().children()) child->object().set_active(on);
}

void Levelfail::on_frame() {
  if (!*retryReady || !pf::input::button_pressed(0) || !targetCamera) return;
  const pf::Ray3 ray = targetCamera->screen_ray(pf::input::pointer());
  hit = pf::Engine::current().system<pf::Physics3D>().raycast(ray, INFINITY);
  if (hit.collider) picked(hit.collider->object());
}

void Levelfail::picked(pf::SceneObject& button) {
  const std::string& name = button.name();
  // Other colliders hit by the ray are ignored. "Moregames" passes this test but only pops, since
  // no action below matches it.
  if (name != "Home" && name != "Levelreplay" && name != "Moregames") return;
  // The pop: a fifth bigger at once, back to its size in 0.3 s.
  const pf::Vec3 size = button.transform().local_scale();
  // The size was read before this line, so the tween returns to it: a scale of 1 jumps to 1.2 and
  // shrinks back to 1.
  button.transform().set_local_scale(size * 1.2f);
  pf::tween::scale_to(button, {{"scale", size}, {"time", 0.3}});
  if (!levelFail_ZKRef) return;
  if (name == "Home") levelFail_ZKRef->GoHome();
  if (name == "Levelreplay") levelFail_ZKRef->Replay();
}
