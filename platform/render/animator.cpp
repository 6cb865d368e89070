// Animator: parameter tables and damped floats.
#include "platform/render/animator.hpp"

#include <algorithm>
#include <cmath>

namespace pf {
namespace {

template <class T, class Table>
T read(const Table& table, std::string_view name) {
  auto it = table.find(name);
  return it == table.end() ? T{} : it->second;
}

template <class Table, class T>
void write(Table& table, std::string_view name, T value) {
  auto it = table.find(name);
  if (it == table.end())
    table.emplace(std::string(name), value);
  else
    it->second = value;
}

}  // namespace

void Animator::set_int(std::string_view name, int value) {
  write(ints_, name, value);
}
int Animator::get_int(std::string_view name) const {
  return read<int>(ints_, name);
}
void Animator::set_float(std::string_view name, float value) {
  write(floats_, name, value);
}
float Animator::get_float(std::string_view name) const {
  return read<float>(floats_, name);
}
void Animator::set_bool(std::string_view name, bool value) {
  write(bools_, name, value);
}
bool Animator::get_bool(std::string_view name) const {
  return read<bool>(bools_, name);
}

void Animator::set_float_damped(std::string_view name, float value, float damp_time_s, float dt_s) {
  if (damp_time_s <= 0) {
    set_float(name, value);
    return;
  }
  const float current = get_float(name);
  const float k = 1.0f - std::exp(-std::max(0.0f, dt_s) / damp_time_s);
  set_float(name, current + (value - current) * k);
}

void Animator::set_trigger(std::string_view name) {
  write(triggers_, name, true);
  history_.emplace_back(name);
}

void Animator::reset_trigger(std::string_view name) {
  auto it = triggers_.find(name);
  if (it != triggers_.end()) it->second = false;
}

bool Animator::trigger_pending(std::string_view name) const {
  return read<bool>(triggers_, name);
}

bool Animator::consume_trigger(std::string_view name) {
  if (!trigger_pending(name)) return false;
  reset_trigger(name);
  return true;
}

}  // namespace pf
