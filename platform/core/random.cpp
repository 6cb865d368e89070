// xoshiro256** with a splitmix64 seeder: small, fast and the same on every machine.
#include "platform/core/random.hpp"

namespace pf {
namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::set_seed(uint64_t seed) {
  for (auto& s : s_) s = splitmix(seed);
}

uint64_t Random::next_u64() {
  const uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int Random::range(int first, int second) {
  if (first == second) return first;
  int64_t lo = first, span = int64_t(second) - first;  // [first, second)
  if (first > second) {                                // (second, first]
    lo = int64_t(second) + 1;
    span = int64_t(first) - second;
  }
  // Multiply-shift maps 32 random bits onto [0, span); span fits in 33 bits at most.
  const uint64_t bits = next_u64() >> 32;
  const uint64_t pick = (bits * static_cast<uint64_t>(span)) >> 32;
  return static_cast<int>(lo + int64_t(pick));
}

float Random::unit() {
  return static_cast<float>(next_u64() >> 40) / float((1ull << 24) - 1);
}

float Random::range(float min, float max) {
  return min + (max - min) * unit();
}

}  // namespace pf
