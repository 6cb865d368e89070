// Fresh<T>: a component's live state, which copies of the component never carry.
#pragma once

#include <utility>

namespace pf {

// Wrap a field in Fresh<T> when it is run-time state (a subscription, a running load, an engine
// handle, a counter of this run) rather than a setting. Copying an object tree copies every
// component field by field; a Fresh field of the copy starts as a default T, and assigning one
// Fresh to another leaves the target as it was. That lets a component keep `= default` copies:
// a setting added later is copied without anyone listing it, and live state never leaks into a
// clone.
template <class T>
class Fresh {
 public:
  Fresh() = default;
  Fresh(T value) : value_(std::move(value)) {}  // NOLINT: implicit on purpose, like a T
  Fresh(const Fresh&) {}
  Fresh& operator=(const Fresh&) { return *this; }
  Fresh& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }

  T& get() { return value_; }
  const T& get() const { return value_; }
  T& operator*() { return value_; }
  const T& operator*() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }
  operator T&() { return value_; }              // NOLINT: reads like the T it wraps
  operator const T&() const { return value_; }  // NOLINT

 private:
  T value_{};
};

}  // namespace pf
