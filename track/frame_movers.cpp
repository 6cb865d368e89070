// Per-frame movers.
#include "track/frame_movers.hpp"

#include "platform/core/carrying.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"
#include "platform/physics3d/collider3d.hpp"
#include "platform/physics3d/physics3d.hpp"

// Steps a transform once per frame, by an Euler angle, a turn about its own axes or a shift. One
// mover works out its step at the start and reuses it; the gear also lets go of a carried body
// when their contact ends.
void Rotate::on_frame() {
  Rot = transform().local_euler();
  float& a = _myAxis == myEnum::x ? Rot.x : (_myAxis == myEnum::y ? Rot.y : Rot.z);
  a += speed;
  transform().set_local_euler(Rot);
}

void objectRotation::on_frame() {
  transform().rotate({X_axsis, Y_axsis, Z_axsis}, pf::Space::Self);
}

void rotateComponent::on_start() {
  const float step = speed * pf::time::delta();
  // From here xx holds degrees per frame, no longer a rate: 90 with speed 1 and a 0.02 s frame
  // becomes 1.8.
  xx *= step;
  yy *= step;
  zz *= step;
}

void rotateComponent::on_frame() {
  transform().rotate({xx, yy, zz}, pf::Space::Self);
}

void gearrotate::on_frame() {
  // Later turns use axes already turned by earlier ones, so the order matters.
  if (dirZ) transform().rotate({0, 0, speed}, pf::Space::Self);
  if (dirY) transform().rotate({0, speed, 0}, pf::Space::Self);
  if (dirX) transform().rotate({speed, 0, 0}, pf::Space::Self);
}

// Only a body that something carried is let go: a part of a bike stays in its bike.
void gearrotate::on_contact_3d(pf::ContactPhase phase, const pf::Contact3D& contact) {
  if (phase != pf::ContactPhase::End) return;
  pf::SceneObject& other = contact.other->object();
  if (other.tag() == "Player") pf::release(other.transform());
}

void MovingTrain::on_frame() {
  transform().translate(val, pf::Space::Self);
}
