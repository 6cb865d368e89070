// Checks the int-array text format byte for byte and that damaged text never decodes.
#include "platform/storage/int_array_codec.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace pf {
namespace {

TEST(IntArrayCodec, EncodesKnownVectors) {
  // One vector per padding length (5, 9 and 13 byte blocks) plus byte order and sign.
  struct Case {
    std::vector<int> values;
    const char* text;
  };
  const Case cases[] = {
      {{}, "AQ=="},
      {{1}, "AQEAAAA="},
      {{-1}, "Af////8="},
      {{1, 2}, "AQEAAAACAAAA"},
      {{0x01020304, -2, 7}, "AQQDAgH+////BwAAAA=="},
      {{INT_MIN, INT_MAX}, "AQAAAID///9/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(encode_ints(c.values), c.text);
    EXPECT_EQ(decode_ints(c.text), c.values) << c.text;
  }
}

TEST(IntArrayCodec, RoundTrips) {
  const std::vector<std::vector<int>> cases = {
      {},
      {0},
      {42},
      {3, -3, 0, 1000000, -1000000},
      {INT_MIN, INT_MAX, INT_MIN + 1, INT_MAX - 1},
      std::vector<int>(257, -7),
  };
  for (const auto& values : cases) {
    EXPECT_EQ(decode_ints(encode_ints(values)), values) << encode_ints(values);
  }
}

TEST(IntArrayCodec, RejectsMalformedText) {
  const char* cases[] = {
      "",              // nothing at all
      "AQ",            // length not a multiple of 4
      "AQ=",           // length not a multiple of 4
      "AQEAAAA",       // padding dropped
      "AQ*=",          // character outside the alphabet
      "Af____8=",      // URL-safe alphabet
      "AQEAAAA=\n",    // line break
      " AQ==",         // leading space
      "A===",          // too much padding
      "AQ=A",          // padding not at the end
      "AQ==AQEAAAA=",  // padding inside the text
      "AR==",          // non-zero bits under the padding
      "AQEAAAB=",      // non-zero bits under the padding
      "AAEAAAA=",      // version byte 0
      "AgEAAAA=",      // version byte 2
      "AQE=",          // block of 2 bytes: a partial int
      "AQEAAA==",      // block of 4 bytes: a partial int
      "AQEAAAACAAA=",  // 1 + 4 + 3 bytes: a partial second int
  };
  for (const char* text : cases) {
    EXPECT_TRUE(decode_ints(text).empty()) << "'" << text << "'";
  }
}

}  // namespace
}  // namespace pf
