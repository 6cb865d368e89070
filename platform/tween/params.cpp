// Parameter tables: case-blind key lookup and the typed reads the tween calls make.
#include "platform/tween/params.hpp"

#include <cctype>
#include <utility>

namespace pf::tween {

// Reads loosely typed key-value entries and turns them into the numbers, flags, strings, vectors
// and enum values that tween requests need. Each typed read on the table goes through find and
// then asks the value for the wanted kind, so a missing key and a value of the wrong kind both
// come back empty. The ease and loop reads fall back to a default instead. Names are compared byte
// by byte through tolower, so case folding follows the C locale.
bool equal_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (std::tolower(ca) != std::tolower(cb)) return false;
  }
  return true;
}

std::optional<LoopType> find_loop_type(std::string_view name) {
  if (equal_ignoring_case(name, "none")) return LoopType::None;
  if (equal_ignoring_case(name, "loop")) return LoopType::Loop;
  if (equal_ignoring_case(name, "pingpong")) return LoopType::PingPong;
  return std::nullopt;
}

// A flag is not a number here: true gives nullopt, not 1.
std::optional<double> Value::number() const {
  if (const int* i = std::get_if<int>(&v_)) return *i;
  if (const double* d = std::get_if<double>(&v_)) return *d;
  return std::nullopt;
}

std::optional<bool> Value::flag() const {
  if (const bool* b = std::get_if<bool>(&v_)) return *b;
  return std::nullopt;
}

const std::string* Value::text() const {
  return std::get_if<std::string>(&v_);
}

std::optional<Vec3> Value::vec3() const {
  if (const Vec3* v = std::get_if<Vec3>(&v_)) return *v;
  if (auto n = number()) {
    const auto f = static_cast<float>(*n);
    return Vec3{f, f, f};
  }
  return std::nullopt;
}

// Erases every spelling of the key before appending, so setting "Time" over "time" leaves one
// entry, now last in the table.
Args& Args::set(std::string_view key, Value value) {
  for (auto it = entries_.begin(); it != entries_.end();)
    it = equal_ignoring_case(it->key, key) ? entries_.erase(it) : it + 1;
  entries_.push_back(Arg{std::string(key), std::move(value)});
  return *this;
}

// Searches from the back because a table built from an initializer list can hold a key twice. The
// pointer goes into entries_, so a later set can leave it dangling.
const Value* Args::find(std::string_view key) const {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
    if (equal_ignoring_case(it->key, key)) return &it->value;
  return nullptr;
}

std::optional<float> Args::number(std::string_view key) const {
  const Value* v = find(key);
  if (!v) return std::nullopt;
  if (auto n = v->number()) return static_cast<float>(*n);
  return std::nullopt;
}

std::optional<bool> Args::flag(std::string_view key) const {
  const Value* v = find(key);
  return v ? v->flag() : std::nullopt;
}

std::optional<std::string_view> Args::text(std::string_view key) const {
  const Value* v = find(key);
  if (!v || !v->text()) return std::nullopt;
  return std::string_view(*v->text());
}

std::optional<Vec3> Args::vec3(std::string_view key) const {
  const Value* v = find(key);
  return v ? v->vec3() : std::nullopt;
}

Ease Args::ease() const {
  const Value* v = find("easetype");
  if (!v) return k_default_ease;
  if (const std::string* name = v->text()) return ease_from_name(*name);
  // Only a stored int in range is cast; 4.0 is held as a double and gives the default ease.
  if (const int* i = std::get_if<int>(&v->storage()); i && *i >= 0 && *i < k_ease_count)
    return static_cast<Ease>(*i);
  return k_default_ease;
}

LoopType Args::loop_type() const {
  const Value* v = find("looptype");
  if (!v) return LoopType::None;
  if (const std::string* name = v->text()) return find_loop_type(*name).value_or(LoopType::None);
  if (const int* i = std::get_if<int>(&v->storage()); i && *i >= 0 && *i <= 2)
    return static_cast<LoopType>(*i);
  return LoopType::None;
}

}  // namespace pf::tween
