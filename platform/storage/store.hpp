// The current engine's key-value store, for game code: every read goes to the store and every
// write is durable by the end of the frame.
#pragma once

#include <string>
#include <string_view>

namespace pf::store {

int get_int(std::string_view key, int def = 0);
void set_int(std::string_view key, int value);
std::string get_string(std::string_view key, std::string_view def = "");
void set_string(std::string_view key, std::string_view value);
bool has_key(std::string_view key);

}  // namespace pf::store
