// The current engine's key-value store, for game code: every read goes to the store and every
// write is durable by the end of the frame.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pf::store {

int get_int(std::string_view key, int def = 0);
void set_int(std::string_view key, int value);
std::string get_string(std::string_view key, std::string_view def = "");
void set_string(std::string_view key, std::string_view value);
bool has_key(std::string_view key);
// A value of the other kind counts as missing.
bool has_int(std::string_view key);
bool has_string(std::string_view key);

// Runs body inside the frame's write transaction (see KeyValueStore::change): every
// read-modify-write of a stored value goes through it so concurrent instances lose no update.
bool change(const std::function<void()>& body);
// Logs line as an event once the writes made so far are saved.
void event_when_saved(std::string line);

}  // namespace pf::store
