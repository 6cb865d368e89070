// SceneObject: a named node of a scene with a transform and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/transform.hpp"

namespace pf {

class Engine;

class SceneObject : public Tracked {
 public:
  // ---- Creation and destruction (on the current engine).
  // A new empty, active object; with a parent it is placed at the parent's origin.
  static Ref<SceneObject> create(std::string name, Transform* parent = nullptr);
  // A copy of an object tree (live or template) with every component; the copy's root is
  // named after the original followed by "(Clone)". Refs inside the tree point into the copy.
  static Ref<SceneObject> copy(const SceneObject& original);
  static Ref<SceneObject> copy(const SceneObject& original, Vec3 position, Quat rotation);
  // Takes effect at the end of the frame, or after delay_s of game time; the object stays
  // usable until then and every Ref to it reads as none afterwards.
  static void destroy(SceneObject& object, float delay_s = 0);
  static void destroy(Component& component, float delay_s = 0);
  // The object (with its subtree) survives scene loads.
  static void keep_across_loads(SceneObject& object);

  // ---- Queries over active objects in creation order.
  static Ref<SceneObject> find(std::string_view name);
  static Ref<SceneObject> find_with_tag(std::string_view tag);
  static std::vector<Ref<SceneObject>> find_all_with_tag(std::string_view tag);
  static std::vector<Ref<SceneObject>> all_active();
  template <class T>
  static Ref<T> find_of_type() {
    for (SceneObject* o : live_objects())
      if (o->findable())
        if (T* t = o->get<T>()) return Ref<T>(t);
    return {};
  }

  ~SceneObject() override;
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void set_layer(int layer) {
    if (layer != layer_) ++layer_changes_;
    layer_ = layer;
  }
  // Counts the layer changes of every object, so a pass can tell that none changed since.
  static uint64_t layer_changes() { return layer_changes_; }

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  // Switching on runs creation (first time) and enable callbacks before returning; switching
  // off runs disable callbacks at once and ends the routines of the object's components.
  void set_active(bool on);
  bool is_template() const { return is_template_; }
  // Creation order: an object made later has a larger number.
  uint64_t serial() const { return serial_; }
  Engine& engine() const { return *engine_; }
  bool kept_across_loads() const;
  bool destroy_pending() const { return destroy_pending_; }
  // What the find queries see: active (or, while its scene is built, about to be) and not dying.
  bool findable() const;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  SceneObject* parent() const;

  // ---- Components.
  template <class T, class... A>
  T& add(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  // First component of type T (or derived) on this object.
  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (!c->destroy_pending_ && detail::is_a<T>(*c)) return static_cast<T*>(c.get());
    return nullptr;
  }
  template <class T>
  std::vector<T*> get_all() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroy_pending_ && detail::is_a<T>(*c)) out.push_back(static_cast<T*>(c.get()));
    return out;
  }
  // This object first, then its descendants depth-first; inactive objects are skipped unless
  // include_inactive.
  template <class T>
  T* get_in_children(bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_ && !is_template_) return nullptr;
    if (T* t = get<T>()) return t;
    for (Transform* child : transform_.children())
      if (T* t = child->object().get_in_children<T>(include_inactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> get_all_in_children(bool include_inactive = false) const {
    std::vector<T*> out;
    collect_in_children(out, include_inactive);
    return out;
  }
  // This object first, then each ancestor.
  template <class T>
  T* get_in_parent() const {
    for (const SceneObject* o = this; o; o = o->parent())
      if (T* t = o->get<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Whether a component it holds or held overrides the callback of `h`.
  bool may_handle(Hook h) const { return (hooked_ & hook_bit(h)) != 0; }

  // ---- Messages by method name: synchronous; reach every component of an active object,
  // enabled or not. A message already being delivered to an object is not delivered again
  // from inside itself (no endless re-entry). No receiver is no error.
  void send(std::string_view method);
  void send(std::string_view method, float arg);
  // This object, then each ancestor up to the root.
  void send_upwards(std::string_view method);

 private:
  friend class Engine;
  friend class Transform;
  friend class Component;
  explicit SceneObject(Engine& engine, std::string name);
  // The current engine's objects in creation order (dying ones included).
  static const std::vector<SceneObject*>& live_objects();

  template <class T>
  void collect_in_children(std::vector<T*>& out, bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy_ && !is_template_) return;
    for (auto& c : components_)
      if (!c->destroy_pending_ && detail::is_a<T>(*c)) out.push_back(static_cast<T*>(c.get()));
    for (Transform* child : transform_.children())
      child->object().collect_in_children(out, include_inactive);
  }
  void attach(std::unique_ptr<Component> c);
  void hierarchy_changed() { refresh_activity(); }
  void refresh_activity();
  void became_active();
  void became_inactive();
  bool deliver(std::string_view method, const float* arg);
  // Ends the routines its components own (without a scan of every routine when none started).
  void stop_routines();

  Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  inline static uint64_t layer_changes_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool dormant_ = false;      // being built: callbacks wait until the build ends
  bool is_template_ = false;  // a resource template: never called, never found
  bool keep_ = false;
  bool destroy_pending_ = false;
  bool dead_ = false;
  uint64_t serial_ = 0;  // creation order
  unsigned hooked_ = 0;  // the Hook bits of every component it has held
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace pf
