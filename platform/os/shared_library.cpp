/*
 * Opens the library with its symbols resolved at once, so missing ones fail here; a failure leaves
 * `ok` false and its reason logged.
 */
#include "platform/os/shared_library.hpp"

#include "platform/core/log.hpp"

namespace pf::detail {

SharedLibrary::SharedLibrary(const char* file, const char* needed_for)
    : file_(file), needed_for_(needed_for) {
  handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (handle) {
    ok = true;
  } else {
    fail(dlerror());
  }
}

void SharedLibrary::fail(const std::string& reason) {
  why = "cannot load " + reason;
  log::error(why + "; " + needed_for_);
}

}  // namespace pf::detail
