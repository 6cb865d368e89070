// Carrying records: a small component on the carried object that remembers its home parent.
#include "platform/core/carrying.hpp"

#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"

namespace pf {
namespace {

class CarriedFrom : public Copyable<CarriedFrom> {
 public:
  bool carried = false;
  Ref<Transform> home;  // none: the body was at the root
};

}  // namespace

void carry(Transform& body, Transform* carrier) {
  SceneObject& o = body.object();
  CarriedFrom* record = o.get<CarriedFrom>();
  if (!record) record = &o.add<CarriedFrom>();
  if (!record->carried) {
    record->carried = true;
    record->home = body.parent();
  }
  if (body.parent() != carrier) body.set_parent(carrier, true);
}

void release(Transform& body) {
  CarriedFrom* record = body.object().get<CarriedFrom>();
  if (!record || !record->carried) return;
  record->carried = false;
  Transform* home = record->home.get();
  // A home that now sits under the body itself would make a loop: the root is all that is left.
  if (home && (home == &body || home->is_child_of(body))) home = nullptr;
  if (body.parent() != home) body.set_parent(home, true);
}

bool is_carried(const Transform& body) {
  const CarriedFrom* record = body.object().get<CarriedFrom>();
  return record && record->carried;
}

}  // namespace pf
