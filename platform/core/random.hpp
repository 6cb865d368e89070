// The one seedable random source behind every draw, so a seeded run repeats exactly.
#pragma once

#include <cstdint>

namespace pf {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { set_seed(seed); }
  void set_seed(uint64_t seed);

  // Whole number from first (included) to second (excluded). With the bounds reversed it
  // draws from second + 1 to first, both included; equal bounds give that value.
  int range(int first, int second);
  // Real number from min to max, both included.
  float range(float min, float max);
  // Real number in [0, 1].
  float unit();
  uint64_t next_u64();

 private:
  uint64_t s_[4] = {};
};

}  // namespace pf
