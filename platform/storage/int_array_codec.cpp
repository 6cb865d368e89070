// Base64 int-array codec; decoding is strict so a damaged value reads as "no data" rather than
// as a plausible but wrong array.
#include "platform/storage/int_array_codec.hpp"

#include <array>
#include <cstdint>

namespace pf {
namespace {

// Leads each encoded block, and decode_ints rejects a block that starts with another value, so
// raising it makes arrays stored earlier read back as empty.
constexpr std::uint8_t k_format_version = 1;
constexpr char k_alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int k_invalid = -1;

// Bytes outside the alphabet, '=' included, keep k_invalid, which is how misplaced padding gets
// caught during decoding.
constexpr std::array<int, 256> make_reverse_table() {
  std::array<int, 256> table{};
  for (int& entry : table) entry = k_invalid;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(k_alphabet[i])] = i;
  return table;
}
constexpr std::array<int, 256> k_reverse = make_reverse_table();

// The cast matters where char is signed: a byte above 127 would otherwise index before the table.
int sextet(char c) {
  return k_reverse[static_cast<unsigned char>(c)];
}

std::string base64_encode(const std::vector<std::uint8_t>& bytes) {
  std::string out;
  // Rounds up to whole groups of four characters: 5 bytes give (5 + 2) / 3 * 4 = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) |
                            std::uint32_t{bytes[i + 2]};
    out += k_alphabet[(n >> 18) & 63];
    out += k_alphabet[(n >> 12) & 63];
    out += k_alphabet[(n >> 6) & 63];
    out += k_alphabet[n & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest == 1) {
    const std::uint32_t n = std::uint32_t{bytes[i]} << 16;
    out += k_alphabet[(n >> 18) & 63];
    out += k_alphabet[(n >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    const std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
    out += k_alphabet[(n >> 18) & 63];
    out += k_alphabet[(n >> 12) & 63];
    out += k_alphabet[(n >> 6) & 63];
    out += '=';
  }
  return out;
}

// False for anything but canonical padded Base64, including non-zero bits hidden under the
// padding, so each byte block has exactly one accepted text.
bool base64_decode(std::string_view text, std::vector<std::uint8_t>& out) {
  // Empty text is refused because encode_ints writes at least the version byte. On a later failure
  // `out` may hold the bytes decoded so far, so use it only after true.
  if (text.empty() || text.size() % 4 != 0) return false;
  out.clear();
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int pad = 0;
    // Padding counts only in the last group. An '=' anywhere else, or one followed by another
    // character, reaches sextet and fails.
    if (last && text[i + 3] == '=') pad = (text[i + 2] == '=') ? 2 : 1;
    const int a = sextet(text[i]);
    const int b = sextet(text[i + 1]);
    // Padded places count as 0, so bits left over in `n` below can only come from real characters.
    const int c = pad >= 2 ? 0 : sextet(text[i + 2]);
    const int d = pad >= 1 ? 0 : sextet(text[i + 3]);
    if (a == k_invalid || b == k_invalid || c == k_invalid || d == k_invalid) return false;
    const std::uint32_t n = (static_cast<std::uint32_t>(a) << 18) |
                            (static_cast<std::uint32_t>(b) << 12) |
                            (static_cast<std::uint32_t>(c) << 6) | static_cast<std::uint32_t>(d);
    out.push_back(static_cast<std::uint8_t>(n >> 16));
    if (pad == 2) {
      // "AQ==" gives n = 0x010000 and passes as byte 1; "AR==" gives 0x011000, whose low bits are
      // not zero, and is refused.
      if ((n & 0xFFFF) != 0) return false;
    } else {
      out.push_back(static_cast<std::uint8_t>(n >> 8));
      if (pad == 1) {
        if ((n & 0xFF) != 0) return false;
      } else {
        out.push_back(static_cast<std::uint8_t>(n));
      }
    }
  }
  return true;
}

}  // namespace

std::string encode_ints(std::span<const int> values) {
  std::vector<std::uint8_t> block;
  block.reserve(1 + values.size() * 4);
  block.push_back(k_format_version);
  for (const int value : values) {
    // Going through unsigned makes the shifts well defined for negatives: -2 is stored as FE FF FF
    // FF.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
      block.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
  }
  return base64_encode(block);
}

std::vector<int> decode_ints(std::string_view text) {
  std::vector<std::uint8_t> block;
  if (!base64_decode(text, block)) return {};
  // A block with the version byte alone passes and yields an empty vector, so callers cannot tell
  // a stored empty array from a damaged value.
  if (block.empty() || block[0] != k_format_version || (block.size() - 1) % 4 != 0) return {};
  std::vector<int> values;
  values.reserve((block.size() - 1) / 4);
  // Starts past the version byte; the length check above keeps i + 3 inside the block.
  for (std::size_t i = 1; i < block.size(); i += 4) {
    const std::uint32_t bits = std::uint32_t{block[i]} | (std::uint32_t{block[i + 1]} << 8) |
                               (std::uint32_t{block[i + 2]} << 16) |
                               (std::uint32_t{block[i + 3]} << 24);
    // Modular conversion (defined since C++20) restores negative values.
    values.push_back(static_cast<int>(bits));
  }
  return values;
}

}  // namespace pf
