// Fresh<T>: a component's live state, which copies of its object tree never carry.
#pragma once

#include <type_traits>
#include <utility>

namespace pf {
namespace detail {

// True while the engine copies an object tree (its components' copy constructors and copy
// assignments run inside).
bool& copying_tree();

// A scalar or a pointer. It reads and writes like the T it wraps; a pointer's members are reached
// through it with ->.
template <class T>
class FreshValue {
 public:
  FreshValue() = default;
  FreshValue(T value) : value_(value), declared_(value) {}  // NOLINT: implicit, like a T
  // In a tree copy the copy starts at the value the field was declared with.
  FreshValue(const FreshValue& other)
      : value_(copying_tree() ? other.declared_ : other.value_), declared_(other.declared_) {}
  FreshValue& operator=(const FreshValue& other) {
    if (!copying_tree()) value_ = other.value_;
    return *this;
  }
  T& operator=(T value) {
    value_ = value;
    return value_;
  }

  T& get() { return value_; }
  const T& get() const { return value_; }
  operator T&() { return value_; }              // NOLINT: reads like the T it wraps
  operator const T&() const { return value_; }  // NOLINT
  T& operator*() requires(!std::is_pointer_v<T>) { return value_; }
  const T& operator*() const requires(!std::is_pointer_v<T>) { return value_; }
  T operator->() const requires std::is_pointer_v<T> { return value_; }
  T& operator++() { return ++value_; }
  T& operator--() { return --value_; }
  T& operator+=(T delta) { return value_ += delta; }
  T& operator-=(T delta) { return value_ -= delta; }

 private:
  T value_{};
  T declared_{};
};

// A class: it is a T (its members are used as they are); in a tree copy the copy starts as a
// default T.
template <class T>
class FreshObject : public T {
 public:
  FreshObject() = default;
  FreshObject(T value) : T(std::move(value)) {}  // NOLINT: implicit, like a T
  FreshObject(const FreshObject& other) : T(copying_tree() ? T() : other.get()) {}
  FreshObject& operator=(const FreshObject& other) {
    if (!copying_tree()) T::operator=(other.get());
    return *this;
  }
  using T::operator=;

  T& get() { return *this; }
  const T& get() const { return *this; }
};

}  // namespace detail

// Wrap a field in Fresh<T> when it is run-time state (a subscription, a running load, an engine
// handle, a counter of this run) rather than a setting. Copying an object tree copies every
// component field by field; a Fresh field of the copy starts anew (a class as a default T, a
// scalar or pointer at the value it was declared with), and the pass that copies fields again
// with references redirected leaves it alone. That lets a component keep `= default` copies: a
// setting added later is copied without anyone listing it, and live state never leaks into a
// clone. Outside a tree copy a Fresh copies like the T it holds.
template <class T>
using Fresh = std::conditional_t<std::is_class_v<T> && !std::is_final_v<T>, detail::FreshObject<T>,
                                 detail::FreshValue<T>>;

}  // namespace pf
