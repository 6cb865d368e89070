// The frame loop, object ownership, deferred destruction and scene switching.
#include "platform/core/engine.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/core/log.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/storage/data_dir.hpp"
#include "platform/storage/key_value_store.hpp"

namespace pf {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(EngineConfig config) : config_(std::move(config)), random_(config_.seed) {
  previous_ = g_current;
  g_current = this;
  scheduler_.set_clock(0, 0);
}

Engine::~Engine() {
  // Objects go first (their components release physics bodies), then the systems.
  // No callbacks run at teardown. Hierarchy links are cut first so no destructor can reach
  // an object already freed.
  scene_loaded_.clear();
  // Routine frames go before the objects their locals may point into.
  scheduler_.clear();
  for (auto* list : {&objects_, &template_objects_})
    for (auto& o : *list) {
      o->expire_refs();
      o->transform_.parent_ = nullptr;
      o->transform_.children_.clear();
    }
  while (!objects_.empty()) objects_.pop_back();
  while (!template_objects_.empty()) template_objects_.pop_back();
  assets_.clear();
  system_order_.clear();
  systems_.clear();
  by_slot_.clear();
  if (store_) store_->flush();
  store_.reset();
  g_current = previous_;
  if (previous_) previous_->scheduler_.set_clock(previous_->now_us_, previous_->frame_);
}

Engine& Engine::current() {
  return *g_current;
}
Engine* Engine::current_or_null() {
  return g_current;
}

KeyValueStore& Engine::store() {
  if (!store_) {
    store_ = config_.data_dir.empty() ? KeyValueStore::open_in_memory()
                                      : KeyValueStore::open(config_.data_dir / k_store_file_name);
  }
  return *store_;
}

float Engine::delta() const {
  if (in_step_) return static_cast<float>(FrameClock::k_step_us) * 1e-6f;
  return static_cast<float>(tick_.game_delta_us) * 1e-6f;
}

size_t detail::next_system_slot() {
  static size_t next = 0;
  return next++;
}

void Engine::add_system(std::type_index type, size_t slot, std::unique_ptr<EngineSystem> s,
                        unsigned stages) {
  EngineSystem* raw = s.get();
  if (by_slot_.size() <= slot) by_slot_.resize(slot + 1, nullptr);
  by_slot_[slot] = raw;
  systems_.emplace(type, std::move(s));
  system_order_.emplace_back(raw, stages);
  std::stable_sort(system_order_.begin(), system_order_.end(), [](const auto& a, const auto& b) {
    return a.first->order() < b.first->order();
  });
  for (int st = 0; st < k_stages; ++st) {
    std::vector<EngineSystem*>& list = stage_systems_[st];
    if (pass_depth_ > 0) retired_stage_lists_.push_back(std::move(list));
    list = {};
    for (auto& [system, bits] : system_order_)
      if (bits & stage_bit(static_cast<Stage>(st))) list.push_back(system);
  }
}

// ---- Frame loop ------------------------------------------------------------------------------

void Engine::step_frame() {
  const int fps = std::max(1, config_.frames_per_second);
  const int64_t start = frame_ == 0 ? 0 : fixed_rate_frame_end_us(frame_ - 1, fps);
  const int64_t end = fixed_rate_frame_end_us(frame_, fps);
  run_frame(clock_.advance(end - start, time_scale_));
}

void Engine::step_frame_real(int64_t real_delta_us) {
  run_frame(clock_.advance(real_delta_us, time_scale_));
}

void Engine::set_time_scale_for(float s, double game_s) {
  set_time_scale(s);
  scale_reverts_at_us_ = now_us_ + std::llround(game_s * 1e6);
}

void Engine::run_for(double seconds) {
  const int64_t until = real_now_us_ + std::llround(seconds * 1e6);
  while (real_now_us_ < until) step_frame();
}

template <class F>
void Engine::each_system(Stage stage, F&& fn) {
  // A system may be made inside another's hook; it joins from the next hook on: the pass walks
  // the list as it was when the pass began (a new system leaves it to a retired list).
  const std::vector<EngineSystem*>& list = stage_systems_[static_cast<size_t>(stage)];
  EngineSystem* const* systems = list.data();
  const size_t count = list.size();
  ++pass_depth_;
  for (size_t i = 0; i < count; ++i) fn(*systems[i]);
  if (--pass_depth_ == 0 && !retired_stage_lists_.empty()) retired_stage_lists_.clear();
}

template <class F>
void Engine::each_running_component(Hook hook, F&& fn) {
  // Components made during the pass are left for the next frame (they have not started yet
  // anyway). A component found not running is marked so that later passes skip it unread.
  std::vector<HookEntry>& entries = components_with(hook);
  const size_t count = entries.size();
  for (size_t i = 0; i < count; ++i) {
    if (!entries[i].may_run) continue;  // also whenever its object is inactive
    Component* c = entries[i].component;
    if (c->enabled_ && c->started_ && !c->destroy_pending_) {
      fn(*c);
    } else {
      entries[i].may_run = false;
    }
  }
}

namespace {
bool entry_before(const Engine::HookEntry& a, const Engine::HookEntry& b) {
  return a.object_serial != b.object_serial ? a.object_serial < b.object_serial
                                            : a.serial < b.serial;
}
}  // namespace

std::vector<Engine::HookEntry>& Engine::components_with(Hook hook) {
  const auto h = static_cast<size_t>(hook);
  std::vector<HookEntry>& list = hooked_[h];
  std::vector<HookEntry>& added = hooked_new_[h];
  if (!added.empty()) {
    for (HookEntry& e : added) e.may_run = e.component->owner_->active_in_hierarchy_;
    std::sort(added.begin(), added.end(), entry_before);
    const auto middle = static_cast<std::ptrdiff_t>(list.size());
    list.insert(list.end(), added.begin(), added.end());
    std::inplace_merge(list.begin(), list.begin() + middle, list.end(), entry_before);
    added.clear();
  }
  return list;
}

void Engine::note_hooks(SceneObject& object, Component& component) {
  component.hooks_ = component.hooks();
  component.type_id_ = component.type_id();
  component.serial_ = ++component_serial_;
  if (object.is_template_) return;
  object.hooked_ |= component.hooks_;
  for (int h = 0; h < k_listed_hooks; ++h)
    if (component.hooks_ & hook_bit(static_cast<Hook>(h)))
      hooked_new_[h].push_back({object.serial_, component.serial_, &component, true});
}

Engine::HookEntry* Engine::find_entry(Hook hook, const Component& component) {
  std::vector<HookEntry>& list = hooked_[static_cast<size_t>(hook)];
  const HookEntry key{component.owner_->serial_, component.serial_, nullptr, false};
  auto it = std::lower_bound(list.begin(), list.end(), key, entry_before);
  if (it == list.end() || it->component != &component) return nullptr;  // not merged yet
  return &*it;
}

unsigned Engine::listed_hooks(const Component& component) {
  return component.hooks_ & ((1u << k_listed_hooks) - 1);
}

void Engine::may_run_again(Component& component) {
  const unsigned listed = listed_hooks(component);
  if (!listed || !component.owner_->active_in_hierarchy_) return;
  for (int h = 0; h < k_listed_hooks; ++h)
    if (listed & hook_bit(static_cast<Hook>(h)))
      if (HookEntry* e = find_entry(static_cast<Hook>(h), component)) e->may_run = true;
}

void Engine::switched_off(SceneObject& object) {
  for (auto& c : object.components_) {
    const unsigned listed = listed_hooks(*c);
    for (int h = 0; listed && h < k_listed_hooks; ++h)
      if (listed & hook_bit(static_cast<Hook>(h)))
        if (HookEntry* e = find_entry(static_cast<Hook>(h), *c)) e->may_run = false;
  }
}

void Engine::unlist_hooks(Component& component) {
  for (int h = 0; h < k_listed_hooks; ++h) {
    if (!(component.hooks_ & hook_bit(static_cast<Hook>(h)))) continue;
    if (HookEntry* e = find_entry(static_cast<Hook>(h), component)) {
      e->component = nullptr;
      e->may_run = false;
      unlisted_ = true;
    }
    std::erase_if(hooked_new_[h], [&](const HookEntry& e) { return e.component == &component; });
  }
}

void Engine::run_start_pass() {
  // Components made by a first-frame callback start in the same pass.
  while (!start_queue_.empty()) {
    std::vector<Ref<Component>> queue;
    queue.swap(start_queue_);
    for (auto& r : queue) {
      Component* c = r.get();
      if (!c) continue;
      c->start_queued_ = false;
      if (c->started_ || !c->active_and_enabled()) continue;  // queued again when enabled
      c->started_ = true;
      may_run_again(*c);
      c->on_start();
    }
  }
}

void Engine::run_frame(FrameTick tick) {
  tick_ = tick;
  ++frame_;
  real_now_us_ += tick.real_delta_us;
  now_us_ += tick.game_delta_us;
  scheduler_.set_clock(now_us_, frame_);
  if (scale_reverts_at_us_ >= 0 && now_us_ >= scale_reverts_at_us_) set_time_scale(1);

  each_system(Stage::BeginFrame, [&](EngineSystem& s) { s.begin_frame(); });
  run_start_pass();

  const float dt = static_cast<float>(FrameClock::k_step_us) * 1e-6f;
  for (int i = 0; i < tick.steps; ++i) {
    in_step_ = true;
    each_running_component(Hook::PhysicsStep, [](Component& c) { c.on_physics_step(); });
    each_system(Stage::BeforeStep, [&](EngineSystem& s) { s.before_step(dt); });
    each_system(Stage::Step, [&](EngineSystem& s) { s.step(dt); });
    each_system(Stage::WriteBack, [&](EngineSystem& s) { s.write_back(); });
    each_system(Stage::DispatchContacts, [&](EngineSystem& s) { s.dispatch_contacts(); });
    in_step_ = false;
    ++steps_;
  }

  each_system(Stage::BeforeFrameCallbacks, [&](EngineSystem& s) { s.before_frame_callbacks(); });
  each_running_component(Hook::Frame, [](Component& c) { c.on_frame(); });
  if (time_scale_ > 0) scheduler_.run_due();
  scheduler_.resume_routines(false);
  each_system(Stage::Update, [&](EngineSystem& s) { s.update(delta()); });
  each_running_component(Hook::LateFrame, [](Component& c) { c.on_late_frame(); });
  each_system(Stage::Draw, [&](EngineSystem& s) { s.draw(); });
  scheduler_.resume_routines(true);
  flush_destroys();
  finish_pending_load();
  each_system(Stage::EndFrame, [&](EngineSystem& s) { s.end_frame(); });
  if (store_) store_->end_frame();
}

void Engine::set_app_paused(bool paused) {
  const size_t count = objects_.size();
  for (size_t i = 0; i < count; ++i) {
    SceneObject* o = objects_[i].get();
    if (!o->active_in_hierarchy_ || o->dead_) continue;
    for (size_t j = 0; j < o->components_.size(); ++j) {
      Component* c = o->components_[j].get();
      if (c->enabled_ && c->created_ && !c->destroy_pending_) c->on_app_pause(paused);
    }
  }
}

// ---- Objects ---------------------------------------------------------------------------------

const std::vector<SceneObject*>& Engine::live_objects() {
  if (live_view_dirty_) {
    live_view_.clear();
    for (auto& o : objects_)
      if (!o->dead_) live_view_.push_back(o.get());
    live_view_dirty_ = false;
  }
  return live_view_;
}

void Engine::begin_build() {
  ++build_depth_;
}

void Engine::end_build() {
  if (--build_depth_ > 0) return;
  std::vector<Ref<SceneObject>> built;
  for (SceneObject* o : built_roots_) built.emplace_back(o);
  built_roots_.clear();
  // One object at a time in creation order: the ones not yet reached stay dormant, so waking a
  // parent does not run its children's callbacks ahead of objects made before them. A child
  // made before its parent wakes with the parent.
  for (auto& o : built)
    if (o) {
      o->dormant_ = false;
      wake(*o);
    }
}

void Engine::wake(SceneObject& root) {
  if (root.is_template_ || root.dead_) return;
  root.refresh_activity();
}

SceneObject& Engine::create_object(std::string name, Transform* parent) {
  std::unique_ptr<SceneObject> o(new SceneObject(*this, std::move(name)));
  SceneObject* raw = o.get();
  raw->serial_ = ++serial_;
  if (build_templates_ > 0 || (parent && parent->object().is_template_)) {
    raw->is_template_ = true;
    template_objects_.push_back(std::move(o));
  } else {
    objects_.push_back(std::move(o));
    live_view_dirty_ = true;
  }
  if (!raw->is_template_ && building()) {
    raw->dormant_ = true;
    built_roots_.push_back(raw);
  }
  if (parent) raw->transform_.set_parent(parent, false);
  if (!raw->is_template_ && !raw->dormant_) raw->refresh_activity();
  return *raw;
}

SceneObject& Engine::copy_tree(const SceneObject& original, bool rename) {
  detail::CloneMap map;
  std::vector<std::pair<const SceneObject*, SceneObject*>> pairs;
  begin_build();
  // Objects first, with their poses and flags.
  auto copy_objects = [&](auto& self, const SceneObject& src, Transform* parent) -> SceneObject& {
    SceneObject& dst = create_object(src.name_, parent);
    dst.tag_ = src.tag_;
    dst.layer_ = src.layer_;
    dst.active_self_ = src.active_self_;
    dst.transform_.local_pos_ = src.transform_.local_pos_;
    dst.transform_.local_rot_ = src.transform_.local_rot_;
    dst.transform_.local_scale_ = src.transform_.local_scale_;
    dst.transform_.invalidate();
    map[&src] = &dst;
    map[&src.transform_] = &dst.transform_;
    pairs.emplace_back(&src, &dst);
    for (Transform* child : src.transform_.children()) self(self, child->object(), &dst.transform_);
    return dst;
  };
  SceneObject& root = copy_objects(copy_objects, original, nullptr);
  if (original.parent() && !original.is_template_) {
    // A copy of a child keeps its world pose at the top level.
    root.transform_.local_pos_ = original.transform_.position();
    root.transform_.local_rot_ = original.transform_.rotation();
    root.transform_.local_scale_ = original.transform_.lossy_scale();
    root.transform_.invalidate();
  }
  // Components next, then a second pass that copies their fields again with the map in force,
  // so references into the original tree land on the copy.
  std::vector<std::pair<const Component*, Component*>> comps;
  const bool outer_copying = std::exchange(detail::copying_tree(), true);
  for (auto& [src, dst] : pairs)
    for (auto& c : src->components_) {
      if (c->destroy_pending_) continue;
      std::unique_ptr<Component> copy = c->clone();
      Component* raw = copy.get();
      raw->owner_ = dst;
      dst->components_.push_back(std::move(copy));
      note_hooks(*dst, *raw);
      map[c.get()] = raw;
      comps.emplace_back(c.get(), raw);
    }
  detail::CloneMap* outer = std::exchange(detail::active_clone_map(), &map);
  for (auto& [src, dst] : comps) dst->assign_from(*src);
  detail::active_clone_map() = outer;
  detail::copying_tree() = outer_copying;
  for (auto& [src, dst] : comps) dst->on_copied();
  if (rename) root.name_ = original.name_ + "(Clone)";
  end_build();
  return root;
}

void Engine::mark_destroy(SceneObject& object) {
  if (object.destroy_pending_ || object.is_template_) return;
  object.destroy_pending_ = true;
  destroy_objects_.emplace_back(&object);
}

void Engine::mark_destroy(Component& component) {
  if (component.destroy_pending_) return;
  destroy_components_.emplace_back(&component);
  component.destroy_pending_ = true;
}

void Engine::flush_destroys() {
  // Destroy callbacks may destroy more; keep going until nothing is left.
  while (!destroy_objects_.empty() || !destroy_components_.empty()) {
    std::vector<Ref<Component>> comps;
    comps.swap(destroy_components_);
    for (auto& r : comps)
      if (Component* c = r.get()) destroy_component_now(*c);
    std::vector<Ref<SceneObject>> objs;
    objs.swap(destroy_objects_);
    for (auto& r : objs)
      if (SceneObject* o = r.get()) destroy_now(*o);
  }
  // The hook lists drop the dead first: they point into the objects that are freed next.
  const bool died = std::exchange(any_died_, false);
  if (died || std::exchange(unlisted_, false)) {
    auto gone = [](const HookEntry& e) { return !e.component || e.component->owner_->dead_; };
    for (int h = 0; h < k_listed_hooks; ++h) {
      std::erase_if(hooked_[h], gone);
      std::erase_if(hooked_new_[h], gone);
    }
  }
  if (died) {
    live_view_dirty_ = true;
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->dead_; });
  }
}

void Engine::destroy_component_now(Component& c) {
  SceneObject& o = c.object();
  c.destroy_pending_ = true;
  c.run_disable();
  if (c.created_) c.on_destroy();
  if (c.started_routines_) scheduler_.stop_owned_by(c);
  c.expire_refs();
  unlist_hooks(c);
  auto it = std::find_if(o.components_.begin(), o.components_.end(),
                         [&](auto& p) { return p.get() == &c; });
  if (it != o.components_.end()) o.components_.erase(it);
}

void Engine::destroy_now(SceneObject& object) {
  if (object.dead_) return;
  // Disable callbacks (if it was active), then destroy callbacks, children first. Callbacks may
  // move objects into or out of the dying tree, so everything that was in it or has joined it
  // since dies together and is cut from the hierarchy: no live transform keeps a link to one.
  std::vector<SceneObject*> dying;
  std::unordered_set<SceneObject*> seen;
  auto collect = [&](auto& self, SceneObject& o) -> void {
    for (Transform* child : o.transform_.children()) self(self, child->object());
    if (seen.insert(&o).second) {
      o.destroy_pending_ = true;
      dying.push_back(&o);
    }
  };
  collect(collect, object);
  for (size_t done = 0; done < dying.size();) {
    const size_t end = dying.size();
    for (size_t i = end; i-- > done;) {  // parents first
      SceneObject* o = dying[i];
      if (o->active_in_hierarchy_) {
        o->active_self_ = false;
        o->refresh_activity();  // runs the disable callbacks of what is below it
      }
    }
    for (size_t i = done; i < end; ++i) {
      auto& comps = dying[i]->components_;  // a callback may add to it
      const size_t n = comps.size();
      for (size_t j = 0; j < n; ++j)
        if (comps[j]->created_) comps[j]->on_destroy();
      dying[i]->stop_routines();
    }
    done = end;
    for (size_t i = 0; i < end; ++i) collect(collect, *dying[i]);
  }
  any_died_ = true;
  for (SceneObject* o : dying) {
    // Only the tops of the dying trees leave a living parent's list; the links inside a tree
    // are cut all at once, not one sibling list erase per child.
    Transform* parent = o->transform_.parent_;
    if (parent && seen.count(&parent->object())) {
      o->transform_.parent_ = nullptr;
    } else {
      o->transform_.detach_quietly();
    }
  }
  for (SceneObject* o : dying) {
    o->transform_.children_.clear();
    o->dead_ = true;
    o->active_in_hierarchy_ = false;
    for (auto& c : o->components_) c->expire_refs();
    o->transform_.expire_refs();
    o->expire_refs();
  }
  live_view_dirty_ = true;
}

// ---- Scenes ----------------------------------------------------------------------------------

void Engine::request_load(int index, Ref<SceneLoad> async) {
  if (index < 0 || index >= static_cast<int>(scenes_.size())) {
    log::error("scene " + std::to_string(index) + " is not registered; load ignored");
    return;
  }
  // A newer request replaces a pending one; a replaced asynchronous load still ends (done) when
  // the newer scene is in, so nothing waits on it for ever.
  if (pending_async_ && pending_async_ != async) superseded_.push_back(pending_async_);
  pending_index_ = index;
  pending_async_ = std::move(async);
}

SceneLoad& Engine::new_scene_load() {
  loads_.push_back(std::make_unique<SceneLoad>());
  return *loads_.back();
}

void Engine::finish_pending_load() {
  if (pending_index_ < 0) return;
  if (SceneLoad* load = pending_async_.get(); load && load->progress_ < 0.9f) {
    // Asynchronous loads report progress over a few frames before the switch.
    load->progress_ = std::min(0.9f, load->progress_ + 0.3f);
    if (load->progress_ < 0.9f - 1e-4f) return;
    load->progress_ = 0.9f;
  }
  const int index = std::exchange(pending_index_, -1);
  Ref<SceneLoad> async = std::move(pending_async_);
  pending_async_ = {};
  switch_scene(index);
  superseded_.push_back(async);
  for (auto& r : superseded_)
    if (SceneLoad* load = r.get()) {
      load->progress_ = 1;
      load->done_ = true;
    }
  superseded_.clear();
  // Finished loads stay for the run (a few bytes each), so a handle held anywhere stays valid.
}

void Engine::switch_scene(int index) {
  each_system(Stage::SceneUnloading, [&](EngineSystem& s) { s.scene_unloading(); });
  // Objects made by the old scene's disable and destroy callbacks belong to it too; a few
  // rounds catch them without looping forever on a callback that always makes another.
  for (int round = 0; round < 4; ++round) {
    bool any = false;
    for (auto& o : objects_)
      if (!o->dead_ && !o->parent() && !o->keep_) {
        mark_destroy(*o);
        any = true;
      }
    if (!any) break;
    flush_destroys();
  }
  start_queue_.erase(std::remove_if(start_queue_.begin(), start_queue_.end(),
                                    [](const Ref<Component>& r) { return !r; }),
                     start_queue_.end());
  active_scene_ = {scenes_[static_cast<size_t>(index)].name, index};
  switched_in_frame_ = frame_;
  begin_build();
  if (scenes_[static_cast<size_t>(index)].build) scenes_[static_cast<size_t>(index)].build();
  end_build();
  scene_loaded_.raise(active_scene_);
}

}  // namespace pf
