// The keyboard keys the game reads, and their names as input scripts write them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace pf {

// Escape doubles as the back key.
enum class Key { Escape, Space, Return, Left, Right, Up, Down, R, RightShift, RightCtrl };
inline constexpr int k_key_count = static_cast<int>(Key::RightCtrl) + 1;

// Names in Key's order.
inline constexpr std::array<std::string_view, k_key_count> k_key_names{
    "Escape", "Space", "Return", "Left", "Right", "Up", "Down", "R", "RightShift", "RightCtrl"};

inline std::string_view key_name(Key k) {
  return k_key_names[static_cast<size_t>(k)];
}

// The key of a name as key_name spells it (case matters), or nullopt.
inline std::optional<Key> key_named(std::string_view name) {
  for (size_t i = 0; i < k_key_names.size(); ++i)
    if (k_key_names[i] == name) return static_cast<Key>(i);
  return std::nullopt;
}

}  // namespace pf
