// The clone map used while an object tree is copied.
#include "platform/core/ref.hpp"

namespace pf::detail {
CloneMap*& active_clone_map() {
  thread_local CloneMap* map = nullptr;
  return map;
}
}  // namespace pf::detail
