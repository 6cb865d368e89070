// SceneObject: activity propagation, components, messages and the static queries.
#include "platform/core/scene_object.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace pf {

// Each object has a wanted state, active_self_, and an effective one, active_in_hierarchy_, which
// also depends on its parent. set_active() changes the first; refresh_activity() derives the
// second, runs component callbacks through became_active() or became_inactive(), then goes down to
// the children. Callbacks may switch, move or destroy objects, so the child walk and message
// delivery hold Refs and test them again. Object storage, tree copying and the list scanned by the
// find queries belong to the Engine.
SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::create(std::string name, Transform* parent) {
  return Ref<SceneObject>(&Engine::current().create_object(std::move(name), parent));
}

Ref<SceneObject> SceneObject::copy(const SceneObject& original) {
  return Ref<SceneObject>(&Engine::current().copy_tree(original, true));
}

Ref<SceneObject> SceneObject::copy(const SceneObject& original, Vec3 position, Quat rotation) {
  Engine& e = Engine::current();
  // Placed before it wakes, so creation callbacks see the final pose.
  e.begin_build();
  SceneObject& c = e.copy_tree(original, true);
  c.transform().set_position(position);
  c.transform().set_rotation(rotation);
  e.end_build();
  return Ref<SceneObject>(&c);
}

void SceneObject::destroy(SceneObject& object, float delay_s) {
  Engine& e = *object.engine_;
  if (delay_s > 0) {
    // The callback holds a Ref, so an object destroyed before the delay runs out is skipped and
    // not reached through a stale pointer. The delay is rounded to whole microseconds: 0.25 s
    // gives 250000.
    Ref<SceneObject> ref(&object);
    e.scheduler().call(
        Ref<Tracked>(&object),
        [ref] {
          if (ref) ref->engine_->mark_destroy(*ref.get());
        },
        static_cast<int64_t>(static_cast<double>(delay_s) * 1e6 + 0.5));
    return;
  }
  e.mark_destroy(object);
}

void SceneObject::destroy(Component& component, float delay_s) {
  Engine& e = *component.object().engine_;
  if (delay_s > 0) {
    Ref<Component> ref(&component);
    e.scheduler().call(
        Ref<Tracked>(&component),
        [ref] {
          if (ref) ref->object().engine_->mark_destroy(*ref.get());
        },
        static_cast<int64_t>(static_cast<double>(delay_s) * 1e6 + 0.5));
    return;
  }
  e.mark_destroy(component);
}

void SceneObject::keep_across_loads(SceneObject& object) {
  // The flag is kept on the root, so asking for a child keeps its entire tree, and an object moved
  // under another root follows that root's flag.
  object.transform().root().object().keep_ = true;
}

bool SceneObject::kept_across_loads() const {
  return const_cast<SceneObject*>(this)->transform_.root().object().keep_;
}

Ref<SceneObject> SceneObject::find(std::string_view name) {
  for (SceneObject* o : Engine::current().live_objects())
    if (o->findable() && o->name_ == name) return Ref<SceneObject>(o);
  return {};
}

Ref<SceneObject> SceneObject::find_with_tag(std::string_view tag) {
  for (SceneObject* o : Engine::current().live_objects())
    if (o->findable() && o->tag_ == tag) return Ref<SceneObject>(o);
  return {};
}

std::vector<Ref<SceneObject>> SceneObject::find_all_with_tag(std::string_view tag) {
  std::vector<Ref<SceneObject>> out;
  for (SceneObject* o : Engine::current().live_objects())
    if (o->findable() && o->tag_ == tag) out.emplace_back(o);
  return out;
}

const std::vector<SceneObject*>& SceneObject::live_objects() {
  return Engine::current().live_objects();
}

std::vector<Ref<SceneObject>> SceneObject::all_active() {
  std::vector<Ref<SceneObject>> out;
  for (SceneObject* o : Engine::current().live_objects())
    if (o->findable()) out.emplace_back(o);
  return out;
}

bool SceneObject::findable() const {
  if (destroy_pending_ || dead_) return false;
  if (!dormant_) return active_in_hierarchy_;
  // A scene being built is findable from its creation callbacks as it will be once awake.
  const SceneObject* p = parent();
  // refresh_activity() leaves active_in_hierarchy_ alone while an object is dormant, so the answer
  // is worked out from active_self_ up through the parents.
  return active_self_ && (!p || p->findable());
}

SceneObject* SceneObject::parent() const {
  Transform* p = transform_.parent();
  return p ? &p->object() : nullptr;
}

void SceneObject::set_active(bool on) {
  if (active_self_ == on) return;
  active_self_ = on;
  refresh_activity();
}

void SceneObject::refresh_activity() {
  if (dormant_ || is_template_) return;
  const SceneObject* p = parent();
  const bool now = active_self_ && !dead_ && (!p || p->active_in_hierarchy_);
  // Callbacks run only on a real change: a child switched on under an inactive parent stays false
  // here and wakes when the parent does.
  if (now != active_in_hierarchy_) {
    // Stored before the callbacks, so a nested set_active() compares against the new state.
    active_in_hierarchy_ = now;
    if (now) {
      for (auto& c : components_) engine_->may_run_again(*c);
      became_active();
    } else {
      engine_->switched_off(*this);
      became_inactive();
    }
  }
  // Children follow; a callback above may have changed the hierarchy, so walk a copy.
  std::vector<Ref<Transform>> kids(transform_.children().begin(), transform_.children().end());
  // The first test drops a child destroyed in the meantime, the second one that a callback moved
  // to another parent.
  for (auto& k : kids)
    if (k && k->parent() == &transform_) k->object().refresh_activity();
}

void SceneObject::became_active() {
  // Indexed, with the size read again on each pass, because a callback may add a component and
  // push_back() can move the vector's storage.
  for (size_t i = 0; i < components_.size(); ++i) {
    if (!active_in_hierarchy_) return;  // a callback switched the object off again
    Component* c = components_[i].get();
    if (c->destroy_pending_) continue;
    if (!c->created_) {
      // Set before the call, so switching the object off and on inside on_create() does not create
      // the component twice.
      c->created_ = true;
      c->on_create();
      if (!active_in_hierarchy_) return;
    }
    if (c->enabled_) c->run_enable();
  }
}

void SceneObject::became_inactive() {
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->run_disable();
  stop_routines();
}

void SceneObject::stop_routines() {
  for (auto& c : components_)
    if (c->started_routines_) {
      engine_->scheduler().stop_owned_by_object(*this);
      return;
    }
}

void SceneObject::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  engine_->note_hooks(*this, *raw);
  // On an object that is not active, on_create() waits until became_active() reaches the
  // component.
  if (!active_in_hierarchy_) return;
  raw->created_ = true;
  raw->on_create();
  // on_create() may have disabled the component, switched the object off or asked for the
  // component's destruction, so these are tested after it.
  if (raw->enabled_ && active_in_hierarchy_ && !raw->destroy_pending_) raw->run_enable();
}

bool SceneObject::deliver(std::string_view method, const float* arg) {
  if (!active_in_hierarchy_) return false;
  auto& sending = engine_->sending();
  // The list is shared by the engine's objects, so indirect loops stop too: if A's handler sends
  // the same message to B and B sends it back to A, that second delivery to A returns false.
  for (auto& [o, m] : sending)
    if (o == this && m == method) return false;  // already being delivered here
  sending.emplace_back(this, std::string(method));
  bool any = false;
  std::vector<Ref<Component>> receivers;
  for (auto& c : components_)
    if (!c->destroy_pending_ && c->exposes(method)) receivers.emplace_back(c.get());
  for (auto& r : receivers)
    if (r) any |= arg ? r->invoke(method, *arg) : r->invoke(method);
  // Searched for again because nested deliveries add and remove entries, so a position saved
  // earlier might not hold.
  auto it = std::find_if(sending.begin(), sending.end(),
                         [&](auto& s) { return s.first == this && s.second == method; });
  if (it != sending.end()) sending.erase(it);
  return any;
}

void SceneObject::send(std::string_view method) {
  deliver(method, nullptr);
}
void SceneObject::send(std::string_view method, float arg) {
  deliver(method, &arg);
}

void SceneObject::send_upwards(std::string_view method) {
  std::vector<Ref<SceneObject>> chain;
  // The chain is collected before any handler runs, so reparenting during delivery does not change
  // who is reached. An inactive ancestor is passed over by deliver() without ending the climb.
  for (SceneObject* o = this; o; o = o->parent()) chain.emplace_back(o);
  for (auto& o : chain)
    if (o) o->deliver(method, nullptr);
}

}  // namespace pf
