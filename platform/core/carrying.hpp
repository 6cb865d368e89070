// Carrying: a body put under a moving platform for a while and given back to the parent it had,
// so a carried part of a larger object (a bike's frame) never ends up loose at the root.
#pragma once

#include "platform/core/transform.hpp"

namespace pf {

// Puts `body` under `carrier` (nullptr: the root), keeping its world pose. The first carry
// remembers the parent the body had, so later carries and the release all count from it.
void carry(Transform& body, Transform* carrier);
// Gives a carried body back to the parent it had before it was first carried, keeping its world
// pose (to the root when that parent is gone). A body that is not carried stays where it is.
void release(Transform& body);
bool is_carried(const Transform& body);

}  // namespace pf
