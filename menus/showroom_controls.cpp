// The showroom's spin and slide controls.
#include "menus/showroom_controls.hpp"

#include "platform/input/input.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "ride/sound_manager.hpp"

// Turns pointer drags into motion that coasts after the release. Both controls poll the input each
// frame, keep the last pointer position, and reduce the movement since then to a per-frame offset
// that shrinks by a constant factor once the button is up. The rotator first needs a press ray
// that hits the bike; the slider needs isReady and takes a press anywhere.
void ObjectOrbitRotator::on_frame() {
  const pf::Input& in = pf::input::system();
  const pf::Vec2 at = in.pointer();
  if (in.button_pressed() && Cam) {
    Newray = Cam->screen_ray(at);
    hit = pf::raycast_3d(Newray, k_reach);
    // The result holds until the next press, so a drag may leave the bike and still turn it.
    canRotate = hit.collider && hit.collider->object().name() == "BIKE OBJECT";
  }
  if (!canRotate) {
    offsetx = offsety = 0;  // a press that missed the bike stops the spin
    return;
  }
  if (in.button_pressed()) {
    isDown = true;
    initx = at.x;
    inity = at.y;
  }
  if (in.button_released()) {
    isDown = false;
    offsetx = offsetx * k_decay;
    offsety = offsety * k_decay;
  } else if (isDown) {
    // On the press frame initx equals at.x, so the offset becomes 0 and grabbing a coasting bike
    // halts it.
    xdiff = at.x - initx;
    ydiff = at.y - inity;
    offsetx = k_degrees_per_px * xdiff;
    offsety = k_degrees_per_px * ydiff;
    initx = at.x;
    inity = at.y;
  } else {
    offsetx = offsetx * k_decay;
    offsety = offsety * k_decay;
  }
  if (CamPoint) CamPoint->transform().rotate({0, -offsetx, 0});
}

void SliderControllerNew::on_start() {
  Mee = this;
  orignalPos = transform().local_position();
}

void SliderControllerNew::on_frame() {
  if (!isReady) return;
  const pf::Input& in = pf::input::system();
  const float x = in.pointer().x;
  if (in.button_pressed()) {
    onpress = true;
    initx = x;
  }
  if (in.button_released()) {
    onpress = false;
    if (SoundManager* sound = SoundManager::obj.get()) sound->PlaySource1Clip(0, 0);
  }
  if (onpress) {
    // A 10 px move gives 0.053 here and shifts the slider by 0.106 units below.
    offset = k_units_per_px * (x - initx);
    initx = x;
  } else {
    offset = offset * k_decay;
  }
  isMoving = offset != 0;
  if (!Slider) return;
  pf::Transform& t = Slider->transform();
  pf::Vec3 p = t.position();
  p.x += 2 * offset;
  if (p.x >= static_cast<float>(maxRight))
    p.x = static_cast<float>(maxRight);
  else if (p.x <= maxLeft)
    p.x = maxLeft;
  t.set_position(p);
}

void SliderControllerNew::on_disable() {
  if (Slider) Slider->transform().set_local_position(orignalPos);
  onpress = isMoving = false;
}
