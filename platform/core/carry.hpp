// Carrying: an object rides along under a moving carrier (a truck, a lift) and is later put back
// under the parent it hung from before, so a carried part of a bike never ends up torn out of
// its bike. World poses are kept at both moves, so a body does not jump.
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/transform.hpp"

namespace pf {

class SceneObject;

// Where a carried object hung before its first carry; the carry functions keep it up to date.
class CarryRecord : public Copyable<CarryRecord> {
 public:
  Ref<Transform> home;   // the parent before the carry (none: it was a root object)
  bool carried = false;  // under a carrier now
};

// Puts `object` under `carrier`, keeping its world pose. The first carry remembers the parent it
// had; carrying it on under another carrier keeps that memory. A carrier inside the object
// itself is refused.
void carry(SceneObject& object, Transform& carrier);
// Puts a carried object back under the parent it had before it was carried (a root object when
// that parent is gone), keeping its world pose, and returns true. An object that is not being
// carried stays where it is, and the call returns false.
bool release(SceneObject& object);
bool is_carried(const SceneObject& object);

}  // namespace pf
