// Packs an int array into one store string (Base64 of a versioned little-endian block) and back.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

// Base64 of [1][each int as 4 bytes, least significant first]; {} gives "AQ==".
std::string encode_ints(std::span<const int> values);

// Inverse of encode_ints; any text it could not have produced gives an empty vector.
std::vector<int> decode_ints(std::string_view text);

}  // namespace pf
