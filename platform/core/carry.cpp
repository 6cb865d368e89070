// Carrying and putting back.
#include "platform/core/carry.hpp"

#include "platform/core/scene_object.hpp"

namespace pf {

void carry(SceneObject& object, Transform& carrier) {
  Transform& t = object.transform();
  // An object already under this carrier gets no new record, so unless an earlier carry marked it,
  // a later release leaves it there.
  if (t.parent() == &carrier || carrier.is_child_of(t) || &carrier == &t) return;
  CarryRecord* record = object.get<CarryRecord>();
  if (!record) record = &object.add<CarryRecord>();
  // The record outlives a release with its flag cleared, so the next carry notes a new home;
  // carried from A to B to C, the object still returns to A.
  if (!record->carried) {
    record->home = t.parent();
    record->carried = true;
  }
  t.set_parent(&carrier, true);
}

bool release(SceneObject& object) {
  CarryRecord* record = object.get<CarryRecord>();
  if (!record || !record->carried) return false;
  record->carried = false;
  object.transform().set_parent(record->home.get(), true);
  return true;
}

bool is_carried(const SceneObject& object) {
  const CarryRecord* record = object.get<CarryRecord>();
  return record && record->carried;
}

}  // namespace pf
