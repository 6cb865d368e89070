// Component: the unit of behaviour attached to a scene object, called by the engine.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/fresh.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"

namespace pf {

class SceneObject;
class Transform;
class Gui;
class Collider2D;
class Collider3D;
struct Contact2D;
struct Contact3D;

enum class ContactPhase { Begin, Stay, End };

// Callbacks that are called on many components but overridden by few. The frame loop keeps,
// for each of the first k_listed_hooks, the objects holding a component that overrides it, so
// the rest cost nothing; contact delivery skips what no component on either side handles.
enum class Hook { PhysicsStep, Frame, LateFrame, Gui, Contact2D, Trigger2D, Contact3D, Trigger3D };
constexpr int k_listed_hooks = 4;
constexpr unsigned hook_bit(Hook h) {
  return 1u << static_cast<unsigned>(h);
}

using RoutineId = uint64_t;

class Component : public Tracked {
 public:
  Component() = default;
  // Copies carry the enabled flag and the by-name table; the owner and the callback state are
  // the copy's own. A component's own copies are `= default` too, with its live state in
  // Fresh<> fields.
  Component(const Component&) = default;
  Component& operator=(const Component&) = default;
  ~Component() override;

  // Copies of a component (for copying object trees). Derive through Copyable<> to get them.
  virtual std::unique_ptr<Component> clone() const = 0;
  virtual void assign_from(const Component& other) = 0;
  // Once on a copy made with its object tree, after every field (references included) is
  // copied and before the copy wakes: the place to take new identities or rebuild engine
  // state that a field-by-field copy cannot carry.
  virtual void on_copied() {}
  // A small number naming the component's most derived class (from Copyable<>), for get<T>.
  virtual int type_id() const = 0;
  // type_id(), kept from when the component joined its object, so queries make no virtual call.
  int known_type_id() const { return type_id_ >= 0 ? type_id_ : type_id(); }
  // The Hook bits of the callbacks the class overrides (from Copyable<>).
  virtual unsigned hooks() const = 0;
  bool overrides(Hook h) const { return (hooks_ & hook_bit(h)) != 0; }

  SceneObject& object() const { return *owner_; }
  // False only while a component is being made, before it joins its object.
  bool attached() const { return owner_ != nullptr; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  // Enable and disable callbacks run inside this call when the object is active.
  void set_enabled(bool on);
  bool active_and_enabled() const;
  bool created() const { return created_; }
  bool started() const { return started_; }

  // ---- Callbacks (override what is used). Inactive objects and disabled components get none.
  virtual void on_create() {}        // once, when the object is first active
  virtual void on_enable() {}        // each time the component becomes active and enabled
  virtual void on_start() {}         // once, before the component's first frame callback
  virtual void on_frame() {}         // each frame, also at time scale 0
  virtual void on_physics_step() {}  // each 0.02 s physics step, before the worlds step
  virtual void on_late_frame() {}    // after every frame callback and timed call
  virtual void on_disable() {}
  virtual void on_destroy() {}
  virtual void on_gui(Gui&) {}
  virtual void on_app_pause(bool /*paused*/) {}
  virtual void on_contact_2d(ContactPhase, const Contact2D&) {}
  virtual void on_trigger_2d(ContactPhase, Collider2D& /*other*/) {}
  virtual void on_contact_3d(ContactPhase, const Contact3D&) {}
  virtual void on_trigger_3d(ContactPhase, Collider3D& /*other*/) {}
  virtual void on_pointer_down() {}  // pressed on this object's collider or UI element
  virtual void on_pointer_up() {}    // released after such a press

  // ---- Methods reachable by name (timed calls, messages, tween completions, routines).
  template <class T>
  void expose(std::string_view name, void (T::*method)()) {
    add_exposed(name, Exposed{[method](Component& c) { (static_cast<T&>(c).*method)(); }, nullptr,
                              nullptr});
  }
  template <class T>
  void expose(std::string_view name, void (T::*method)(float)) {
    add_exposed(
        name, Exposed{nullptr, [method](Component& c, float v) { (static_cast<T&>(c).*method)(v); },
                      nullptr});
  }
  template <class T>
  void expose_routine(std::string_view name, Routine (T::*method)()) {
    add_exposed(name, Exposed{nullptr, nullptr,
                              [method](Component& c) { return (static_cast<T&>(c).*method)(); }});
  }
  // Runs the method exposed under `name`; false when there is none.
  bool invoke(std::string_view name);
  bool invoke(std::string_view name, float arg);
  bool exposes(std::string_view name) const;

  // ---- Timed calls by method name, in game time. They run even while the object is inactive
  // and are dropped when the component is destroyed. A delay of 0 runs at the next frame.
  void call_later(std::string_view method, float delay_s);
  void call_repeating(std::string_view method, float first_delay_s, float period_s);
  // Cancels every pending call of that name on this component (once and repeating).
  void cancel_calls(std::string_view method);
  bool is_calling(std::string_view method) const;

  // ---- Routines owned by this component; they end when its object is switched off or destroyed.
  // The routine runs to its first wait inside this call. Returns 0 when it ended at once.
  RoutineId start_routine(Routine routine);
  RoutineId start_routine(std::string_view exposed_name);
  void stop_routine(RoutineId id);
  void stop_all_routines();

 private:
  friend class SceneObject;
  friend class Engine;
  struct Exposed {
    std::function<void(Component&)> call;
    std::function<void(Component&, float)> call_float;
    std::function<Routine(Component&)> routine;
  };
  void add_exposed(std::string_view name, Exposed e);
  const Exposed* find_exposed(std::string_view name) const;
  // Enable and disable callbacks always come in pairs, whichever path (activation, set_enabled,
  // a component added from a callback, destruction) reaches them first.
  void run_enable();
  void run_disable();

  Fresh<SceneObject*> owner_ = nullptr;
  bool enabled_ = true;
  int type_id_ = -1;  // type_id() once it joined an object
  Fresh<bool> created_ = false;
  Fresh<bool> started_ = false;
  Fresh<bool> start_queued_ = false;
  Fresh<bool> enable_ran_ = false;  // on_enable ran and on_disable has not yet
  Fresh<bool> destroy_pending_ = false;
  Fresh<bool> started_routines_ = false;  // routines to end with it may exist
  std::vector<std::pair<std::string, Exposed>> exposed_;
  unsigned hooks_ = 0;          // hooks(), read once when the component joins its object
  Fresh<uint64_t> serial_ = 0;  // order of joining an object (the hook lists' order on it)
};

namespace detail {
int next_component_type_id();
template <class T>
int component_type_id() {
  static const int id = next_component_type_id();
  return id;
}
// Whether `c` is a T (or derived from one). A dynamic_cast answers once per class, then a
// table does: object queries run every frame on every object, and a failing dynamic_cast
// walks the class tree comparing type names each time.
template <class T>
bool is_a(const Component& c) {
  if constexpr (std::is_same_v<T, Component>) {
    return true;
  } else {
    static std::vector<signed char> known;  // by type id: 0 not asked yet, 1 yes, -1 no
    const auto id = static_cast<size_t>(c.known_type_id());
    if (id >= known.size()) known.resize(id + 1, 0);
    signed char& k = known[id];
    if (k == 0) k = dynamic_cast<const T*>(&c) ? 1 : -1;
    return k > 0;
  }
}
// A callback counts as overridden unless its member pointer plainly names Component's own
// (an override the check cannot see, such as a private one, counts as overridden).
template <class T>
constexpr bool keeps_on_physics_step = requires {
  requires std::is_same_v<decltype(&T::on_physics_step), void (Component::*)()>;
};
template <class T>
constexpr bool keeps_on_frame = requires {
  requires std::is_same_v<decltype(&T::on_frame), void (Component::*)()>;
};
template <class T>
constexpr bool keeps_on_late_frame = requires {
  requires std::is_same_v<decltype(&T::on_late_frame), void (Component::*)()>;
};
template <class T>
constexpr bool keeps_on_gui = requires {
  requires std::is_same_v<decltype(&T::on_gui), void (Component::*)(Gui&)>;
};
template <class T>
constexpr bool keeps_on_contact_2d = requires {
  requires std::is_same_v<decltype(&T::on_contact_2d),
                          void (Component::*)(ContactPhase, const Contact2D&)>;
};
template <class T>
constexpr bool keeps_on_trigger_2d = requires {
  requires std::is_same_v<decltype(&T::on_trigger_2d),
                          void (Component::*)(ContactPhase, Collider2D&)>;
};
template <class T>
constexpr bool keeps_on_contact_3d = requires {
  requires std::is_same_v<decltype(&T::on_contact_3d),
                          void (Component::*)(ContactPhase, const Contact3D&)>;
};
template <class T>
constexpr bool keeps_on_trigger_3d = requires {
  requires std::is_same_v<decltype(&T::on_trigger_3d),
                          void (Component::*)(ContactPhase, Collider3D&)>;
};
template <class T>
constexpr unsigned overridden_hooks() {
  return (keeps_on_physics_step<T> ? 0 : hook_bit(Hook::PhysicsStep)) |
         (keeps_on_frame<T> ? 0 : hook_bit(Hook::Frame)) |
         (keeps_on_late_frame<T> ? 0 : hook_bit(Hook::LateFrame)) |
         (keeps_on_gui<T> ? 0 : hook_bit(Hook::Gui)) |
         (keeps_on_contact_2d<T> ? 0 : hook_bit(Hook::Contact2D)) |
         (keeps_on_trigger_2d<T> ? 0 : hook_bit(Hook::Trigger2D)) |
         (keeps_on_contact_3d<T> ? 0 : hook_bit(Hook::Contact3D)) |
         (keeps_on_trigger_3d<T> ? 0 : hook_bit(Hook::Trigger3D));
}
}  // namespace detail

// Base for game and engine components: supplies the copy operations from the class's own
// (defaulted) copy constructor and copy assignment.
template <class Derived, class Base = Component>
class Copyable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  void assign_from(const Component& other) override {
    static_cast<Derived&>(*this) = static_cast<const Derived&>(other);
  }
  int type_id() const override { return detail::component_type_id<Derived>(); }
  unsigned hooks() const override { return detail::overridden_hooks<Derived>(); }
};

}  // namespace pf
