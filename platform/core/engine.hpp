// Engine: owns the objects, the clock, the scheduler, the scenes and the subsystems, and runs
// the frame loop. One engine is current at a time; tests make their own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/engine_system.hpp"
#include "platform/core/event.hpp"
#include "platform/core/frame_clock.hpp"
#include "platform/core/random.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scheduler.hpp"

namespace pf {

class SceneObject;
class Component;
class KeyValueStore;
class Transform;

struct EngineConfig {
  std::filesystem::path data_dir;  // where the store lives; empty: in memory
  uint64_t seed = 1;
  int frames_per_second = 60;  // headless frame rate
};

namespace detail {
size_t next_system_slot();
template <class S>
size_t system_slot() {
  static const size_t slot = next_system_slot();
  return slot;
}
}  // namespace detail

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static Engine* current_or_null();

  // Runs one frame of the headless fixed rate.
  void step_frame();
  // Runs one frame of real_delta_us of real time (the window's clock).
  void step_frame_real(int64_t real_delta_us);
  // Runs headless frames until `seconds` of real time have passed since now.
  void run_for(double seconds);

  // ---- Time.
  int64_t now_us() const { return now_us_; }
  int64_t real_now_us() const { return real_now_us_; }
  uint64_t frame() const { return frame_; }
  float delta() const;
  float unscaled_delta() const { return static_cast<float>(tick_.real_delta_us) * 1e-6f; }
  float time_scale() const { return time_scale_; }
  void set_time_scale(float s) {
    time_scale_ = s < 0 ? 0 : s;
    scale_reverts_at_us_ = -1;
  }
  // Sets the time scale for `game_s` seconds of game time; then it goes back to 1 by itself,
  // whatever became of whoever asked. A later set_time_scale ends it early.
  void set_time_scale_for(float s, double game_s);
  bool in_physics_step() const { return in_step_; }
  uint64_t physics_steps() const { return steps_; }

  Scheduler& scheduler() { return scheduler_; }
  Random& random() { return random_; }
  const EngineConfig& config() const { return config_; }
  KeyValueStore& store();
  bool has_store() const { return static_cast<bool>(store_); }

  // A system is found by a small number per class, not by hashing its type name: game code
  // asks for systems many times a frame.
  template <class S>
  S& system() {
    const size_t slot = detail::system_slot<S>();
    if (slot < by_slot_.size() && by_slot_[slot]) return static_cast<S&>(*by_slot_[slot]);
    auto s = std::make_unique<S>(*this);
    S& ref = *s;
    add_system(std::type_index(typeid(S)), slot, std::move(s), detail::overridden_stages<S>());
    return ref;
  }
  template <class S>
  S* find_system() {
    const size_t slot = detail::system_slot<S>();
    return slot < by_slot_.size() ? static_cast<S*>(by_slot_[slot]) : nullptr;
  }

  // ---- Objects (used by SceneObject's statics).
  SceneObject& create_object(std::string name, Transform* parent);
  SceneObject& copy_tree(const SceneObject& original, bool rename);
  void mark_destroy(SceneObject& object);
  void mark_destroy(Component& component);
  // Live objects (not templates) in creation order, including inactive and kept ones.
  const std::vector<SceneObject*>& live_objects();
  // One component listed under a hook. `may_run` is false whenever its object is inactive, and
  // when a pass found the component not running (disabled, not started or dying): a pass skips
  // the entry without touching the component, and anything that could make it run again sets
  // the flag.
  struct HookEntry {
    uint64_t object_serial;
    uint64_t serial;
    Component* component;
    bool may_run;
  };
  // The live components whose class overrides the callback of `hook`, in creation order of
  // their objects, then in their order on the object; the frame loop and the GUI pass visit
  // only these. A pass that finds an entry not running clears its `may_run`.
  std::vector<HookEntry>& components_with(Hook hook);
  // While building a scene or a template, created objects stay dormant.
  bool building() const { return build_depth_ > 0; }
  void begin_build();
  void end_build();
  // While a template is built, created objects become template objects.
  void begin_template_build() { ++build_templates_; }
  void end_template_build() { --build_templates_; }

  // ---- Application pause (window focus lost or regained).
  void set_app_paused(bool paused);

  // ---- Scenes and resources.
  struct SceneEntry {
    std::string name;
    scene::Builder build;
  };
  struct TemplateEntry {
    std::function<SceneObject&()> build;
    SceneObject* root = nullptr;
  };
  std::vector<SceneEntry>& scene_table() { return scenes_; }
  SceneInfo active_scene() const { return active_scene_; }
  // True from the end of a frame that switched scenes until the next frame starts: the new
  // scene is built but none of its first-frame callbacks have run, so it is not ready to show.
  bool scene_just_switched() const { return switched_in_frame_ == frame_ && frame_ > 0; }
  void request_load(int index, Ref<SceneLoad> async);
  Event<const SceneInfo&>& scene_loaded() { return scene_loaded_; }
  std::unordered_map<std::string, TemplateEntry>& templates() { return templates_; }
  std::unordered_map<std::string, std::unique_ptr<Asset>>& assets() { return assets_; }
  SceneLoad& new_scene_load();

  // Set while messages are delivered, to stop endless re-entry.
  std::vector<std::pair<const SceneObject*, std::string>>& sending() { return sending_; }

 private:
  void run_frame(FrameTick tick);
  void add_system(std::type_index type, size_t slot, std::unique_ptr<EngineSystem> s,
                  unsigned stages);
  template <class F>
  void each_running_component(Hook hook, F&& fn);
  // Lists the component under the hooks it overrides.
  void note_hooks(SceneObject& object, Component& component);
  // The component may run again (enabled, started, or its object switched on): if its object
  // is active, its entries are looked at by the next pass.
  void may_run_again(Component& component);
  // The object was switched off: passes skip its components until it is on again.
  void switched_off(SceneObject& object);
  // Takes a component about to be freed off the hook lists.
  void unlist_hooks(Component& component);
  HookEntry* find_entry(Hook hook, const Component& component);
  static unsigned listed_hooks(const Component& component);
  template <class F>
  void each_system(Stage stage, F&& fn);
  void run_start_pass();
  void flush_destroys();
  void destroy_now(SceneObject& object);
  void destroy_component_now(Component& component);
  void finish_pending_load();
  void switch_scene(int index);
  void wake(SceneObject& root);

  EngineConfig config_;
  Engine* previous_ = nullptr;
  FrameClock clock_;
  FrameTick tick_;
  int64_t now_us_ = 0;
  int64_t real_now_us_ = 0;
  uint64_t frame_ = 0;
  uint64_t steps_ = 0;
  float time_scale_ = 1;
  int64_t scale_reverts_at_us_ = -1;  // game time at which the scale goes back to 1; -1 none
  bool in_step_ = false;

  Random random_;
  Scheduler scheduler_;
  std::unique_ptr<KeyValueStore> store_;

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<std::unique_ptr<SceneObject>> template_objects_;
  std::vector<SceneObject*> live_view_;
  // By hook: the components listed, and those noted since the list was last read (merged in
  // order before the next pass, so a pass never sees its list change).
  std::vector<HookEntry> hooked_[k_listed_hooks];
  std::vector<HookEntry> hooked_new_[k_listed_hooks];
  bool unlisted_ = false;  // entries were emptied since the lists were last swept
  uint64_t component_serial_ = 0;
  bool live_view_dirty_ = true;
  bool any_died_ = false;  // objects died since the list of objects was last swept
  uint64_t serial_ = 0;
  int build_depth_ = 0;
  int build_templates_ = 0;
  std::vector<SceneObject*> built_roots_;
  std::vector<Ref<Component>> start_queue_;
  std::vector<Ref<SceneObject>> destroy_objects_;
  std::vector<Ref<Component>> destroy_components_;

  std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
  // In running order, with the stages each overrides.
  std::vector<std::pair<EngineSystem*, unsigned>> system_order_;
  std::vector<EngineSystem*> by_slot_;  // indexed by detail::system_slot; null where none
  // By stage, the systems that override it, in running order. A system made during a pass
  // rebuilds them in new storage; the old lists stay until no pass walks them.
  std::vector<EngineSystem*> stage_systems_[k_stages];
  std::vector<std::vector<EngineSystem*>> retired_stage_lists_;
  size_t pass_depth_ = 0;

  std::vector<SceneEntry> scenes_;
  SceneInfo active_scene_;
  uint64_t switched_in_frame_ = 0;
  int pending_index_ = -1;
  std::vector<std::unique_ptr<SceneLoad>> loads_;
  Ref<SceneLoad> pending_async_;
  std::vector<Ref<SceneLoad>> superseded_;
  Event<const SceneInfo&> scene_loaded_;
  std::unordered_map<std::string, TemplateEntry> templates_;
  std::unordered_map<std::string, std::unique_ptr<Asset>> assets_;
  std::vector<std::pair<const SceneObject*, std::string>> sending_;

  friend class SceneObject;
  friend class Component;
};

}  // namespace pf
