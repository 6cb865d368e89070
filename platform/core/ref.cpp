// The clone map and the copy flag in force while an object tree is copied.
#include "platform/core/ref.hpp"

#include "platform/core/fresh.hpp"

namespace pf::detail {
CloneMap*& active_clone_map() {
  thread_local CloneMap* map = nullptr;
  return map;
}
bool& copying_tree() {
  thread_local bool copying = false;
  return copying;
}
}  // namespace pf::detail
