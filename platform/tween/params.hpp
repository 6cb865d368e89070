// Key-value parameter tables for tween calls: keys match ignoring case, and a value may be a
// whole number, a double, a flag, a string or a vector, so content can write 1 or 1.0 alike.
#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/math/vec.hpp"
#include "platform/tween/ease.hpp"

namespace pf::tween {

// What a tween does when it reaches its end: stop (and report completion), start over from
// the beginning, or run back to the beginning and forth again. Loops never complete.
enum class LoopType { None, Loop, PingPong };

// The loop type of that name ("none", "loop", "pingPong"), ignoring case; nullopt if unknown.
std::optional<LoopType> find_loop_type(std::string_view name);

bool equal_ignoring_case(std::string_view a, std::string_view b);

// One parameter value. An Ease or LoopType is kept as its whole-number value.
class Value {
 public:
  using Storage = std::variant<bool, int, double, std::string, Vec3>;

  Value(bool v) : v_(v) {}
  template <std::integral I>
  requires(!std::same_as<I, bool>) Value(I v) : v_(static_cast<int>(v)) {}
  template <std::floating_point F>
  Value(F v) : v_(static_cast<double>(v)) {}
  Value(const char* v) : v_(std::string(v)) {}
  Value(std::string v) : v_(std::move(v)) {}
  Value(std::string_view v) : v_(std::string(v)) {}
  Value(Vec3 v) : v_(v) {}
  Value(Ease e) : v_(static_cast<int>(e)) {}
  Value(LoopType l) : v_(static_cast<int>(l)) {}

  const Storage& storage() const { return v_; }
  // A whole number or a double; nullopt for anything else.
  std::optional<double> number() const;
  std::optional<bool> flag() const;
  const std::string* text() const;
  // A vector, or a number standing for the same value on every axis.
  std::optional<Vec3> vec3() const;

 private:
  Storage v_;
};

struct Arg {
  std::string key;
  Value value;
};

// A parameter table. When a key is given twice (in any spelling) the later one counts.
class Args {
 public:
  Args() = default;
  Args(std::initializer_list<Arg> entries) : entries_(entries) {}

  // Adds or replaces a key.
  Args& set(std::string_view key, Value value);
  const Value* find(std::string_view key) const;
  bool has(std::string_view key) const { return find(key) != nullptr; }
  const std::vector<Arg>& entries() const { return entries_; }

  // Typed reads; nullopt when the key is missing or holds another kind of value.
  std::optional<float> number(std::string_view key) const;
  std::optional<bool> flag(std::string_view key) const;
  std::optional<std::string_view> text(std::string_view key) const;
  std::optional<Vec3> vec3(std::string_view key) const;

  // "easetype" as a name or an Ease value; a missing key or a name we don't know gives the
  // default ease.
  Ease ease() const;
  // "looptype" as a name or a LoopType value; missing or unknown is no loop.
  LoopType loop_type() const;

 private:
  std::vector<Arg> entries_;
};

}  // namespace pf::tween
