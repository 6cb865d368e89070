// Coin totals have no bounds and no sign check: sums wrap like 32-bit arithmetic instead of
// overflowing into undefined behaviour.
#pragma once

#include <cstdint>

inline int wrapping_add(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline int wrapping_sub(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
