// Fuzzes the int-array codec: any text decodes without fault, and every array (the decoded one,
// and the input's own bytes read as ints) survives a round trip.
#include <cstring>
#include <vector>

#include "platform/storage/int_array_codec.hpp"
#include "tests/fuzz/fuzz_harness.hpp"

namespace {

bool run(std::string_view text) {
  const std::vector<int> values = pf::decode_ints(text);
  fuzz::check(pf::decode_ints(pf::encode_ints(values)) == values, "decoded arrays round-trip");
  std::vector<int> raw(text.size() / sizeof(int));
  if (!raw.empty()) std::memcpy(raw.data(), text.data(), raw.size() * sizeof(int));
  fuzz::check(pf::decode_ints(pf::encode_ints(raw)) == raw, "any array round-trips");
  return !values.empty() || text == pf::encode_ints({});
}

std::vector<std::string> seeds() {
  const std::vector<std::vector<int>> arrays = {
      {}, {1, 0}, std::vector<int>(15, 1), {INT32_MIN, INT32_MAX, -1, 0}, {7}};
  std::vector<std::string> out;
  for (const auto& a : arrays) out.push_back(pf::encode_ints(a));
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  return fuzz::main(
      argc, argv, {"int_array_codec", run, seeds(), {"AQ==", "=", "==", "+", "/", "A", "AQAAAA"}});
}
