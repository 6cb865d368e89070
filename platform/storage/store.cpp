// Store facade over the current engine.
#include "platform/storage/store.hpp"

#include <utility>

#include "platform/core/engine.hpp"
#include "platform/storage/key_value_store.hpp"

namespace pf::store {

// Each function looks up the current engine afresh and forwards to its store, keeping nothing
// between calls, so an engine must be current whenever one is called.
int get_int(std::string_view key, int def) {
  return Engine::current().store().get_int(key, def);
}
void set_int(std::string_view key, int value) {
  Engine::current().store().set_int(key, value);
}
std::string get_string(std::string_view key, std::string_view def) {
  return Engine::current().store().get_string(key, def);
}
void set_string(std::string_view key, std::string_view value) {
  Engine::current().store().set_string(key, value);
}
bool has_key(std::string_view key) {
  return Engine::current().store().has_key(key);
}

bool has_int(std::string_view key) {
  return Engine::current().store().has_int(key);
}
bool has_string(std::string_view key) {
  return Engine::current().store().has_string(key);
}
// Calls that body makes to the functions above reach the same store, and so the same transaction,
// as long as the current engine stays the same while it runs.
bool change(const std::function<void()>& body) {
  return Engine::current().store().change(body);
}
void event_when_saved(std::string line) {
  Engine::current().store().event_when_saved(std::move(line));
}

}  // namespace pf::store
