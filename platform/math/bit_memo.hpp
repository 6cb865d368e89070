// A small table of recent answers of a pure function, keyed on the exact bits of its argument.
// A hit gives back exactly what the function gave for those bits (+0 and -0 are different keys,
// so are two NaNs that differ), so a caller sees the same floats with or without the table.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace pf::detail {

template <class In, class Out, unsigned Slots = 64>
class BitMemo {
  static_assert(std::is_trivially_copyable_v<In> && sizeof(In) % 4 == 0);
  static_assert(Slots > 1 && (Slots & (Slots - 1)) == 0);
  static constexpr unsigned k_words = sizeof(In) / 4;

 public:
  // What f(in) gives, asked of f only when these bits are not in the table.
  template <class F>
  Out get(const In& in, F&& f) {
    uint32_t key[k_words];
    std::memcpy(key, &in, sizeof key);
    uint32_t h = 0;
    for (uint32_t w : key) h = (h ^ w) * 0x9E3779B1u;
    Slot& s = slots_[h >> (32 - k_shift)];
    if (s.used && std::memcmp(s.key, key, sizeof key) == 0) return s.out;
    s.out = f(in);
    std::memcpy(s.key, key, sizeof key);
    s.used = true;
    return s.out;
  }

 private:
  static constexpr unsigned k_shift = [] {
    unsigned n = 0;
    while ((1u << n) < Slots) ++n;
    return n;
  }();
  struct Slot {
    uint32_t key[k_words];
    Out out;
    bool used;
  };
  Slot slots_[Slots]{};
};

}  // namespace pf::detail
