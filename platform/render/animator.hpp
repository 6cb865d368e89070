// Animator: the named parameters gameplay sets to drive a character's animation (clips and the
// state machine reading them come later). Triggers fired are logged so tests can read them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/engine_system.hpp"

namespace pf {

class Animator : public Copyable<Animator> {
 public:
  void on_enable() override;
  void on_disable() override;

  // Parameters come into being when first set; reading one never set gives 0 or false.
  void set_int(std::string_view name, int value);
  int get_int(std::string_view name) const;
  void set_float(std::string_view name, float value);
  float get_float(std::string_view name) const;
  // Moves the float towards value by exponential approach over dt_s seconds:
  //   current += (value - current) * (1 - exp(-dt_s / damp_time_s))
  // so after damp_time_s about 63% of the gap is closed, whatever the frame rate. A damp time
  // of 0 or less sets the value at once.
  void set_float_damped(std::string_view name, float value, float damp_time_s, float dt_s);
  void set_bool(std::string_view name, bool value);
  bool get_bool(std::string_view name) const;

  // A trigger stays pending until the state machine consumes it or it is reset.
  void set_trigger(std::string_view name);
  void reset_trigger(std::string_view name);
  bool trigger_pending(std::string_view name) const;
  // True (and clears it) when the trigger was pending.
  bool consume_trigger(std::string_view name);
  // Every set_trigger call in order, including repeats.
  const std::vector<std::string>& trigger_history() const { return history_; }

  // Clips a trigger plays (trigger name -> clip asset path); the UI's clip player consumes a
  // mapped trigger when it starts the clip. Triggers without a clip stay pending for the game.
  std::map<std::string, std::string, std::less<>> trigger_clips;
  // The clip playing and how far in, seconds of game time; empty when none plays.
  std::string playing_clip;
  float clip_time_s = 0;
  void clear_trigger_history() { history_.clear(); }

 private:
  template <class T>
  using Table = std::map<std::string, T, std::less<>>;
  Table<int> ints_;
  Table<float> floats_;
  Table<bool> bools_;
  Table<bool> triggers_;
  std::vector<std::string> history_;
};

// The enabled animators of an engine, in their objects' creation order: the clip player plays
// these and never walks the objects that have none.
class Animators : public EngineSystem {
 public:
  explicit Animators(Engine& /*engine*/) {}
  const std::vector<Ref<Animator>>& enabled();

 private:
  friend class Animator;
  std::vector<Ref<Animator>> list_;
  bool sorted_ = true;
};

}  // namespace pf
