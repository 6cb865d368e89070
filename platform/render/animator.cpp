// Animator: parameter tables and damped floats.
#include "platform/render/animator.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/scene_object.hpp"

namespace pf {
namespace {

// Keeps named ints, floats, bools and triggers in ordered maps: setters go through write and
// getters through read, so a missing name is created on set but not on get. A trigger is a bool
// entry that set_trigger raises and consume_trigger lowers. Enabling and disabling update the
// engine's shared Animators list, which is put in order only when enabled() next runs.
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

void Animator::on_enable() {
  Animators& all = Engine::current().system<Animators>();
  all.list_.emplace_back(this);
  // The appended animator may have a lower serial than those before it, so enabled() must sort
  // again.
  all.sorted_ = false;
}

void Animator::on_disable() {
  // Erasing keeps the remaining order, so sorted_ can stay as it is.
  std::erase_if(Engine::current().system<Animators>().list_,
                [this](const Ref<Animator>& a) { return !a || a.get() == this; });
}

const std::vector<Ref<Animator>>& Animators::enabled() {
  if (!sorted_) {
    // Empty references go first because the comparison below dereferences both sides.
    std::erase_if(list_, [](const Ref<Animator>& a) { return !a; });
    std::stable_sort(list_.begin(), list_.end(),
                     [](const Ref<Animator>& a, const Ref<Animator>& b) {
                       return a->object().serial() < b->object().serial();
                     });
    sorted_ = true;
  }
  return list_;
}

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
  // From 0 towards 10 with damp 0.2 and dt 0.1, k is 1 - exp(-0.5), about 0.39, giving 3.9. A
  // negative dt counts as 0 and moves nothing.
  const float k = 1.0f - std::exp(-std::max(0.0f, dt_s) / damp_time_s);
  set_float(name, current + (value - current) * k);
}

void Animator::set_trigger(std::string_view name) {
  write(triggers_, name, true);
  // Two sets before a consume leave one pending flag but two history entries.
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
