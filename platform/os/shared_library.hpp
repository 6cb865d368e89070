#pragma once
// A shared library opened at run time, for the vendor libraries the platform loads at their first
// use instead of linking them (a headless run then maps none of them, nor what they need).

#include <dlfcn.h>

#include <string>

namespace pf::detail {

// One shared library and the functions taken from it; `ok` while everything asked for was found.
// What went wrong is logged once as an error, with what the game goes without (`needed_for`).
struct SharedLibrary {
  void* handle = nullptr;
  bool ok = false;
  std::string why;  // why it could not be used

  SharedLibrary(const char* file, const char* needed_for);

  template <class F>
  bool find(const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(handle, name));
    if (function) return true;
    ok = false;
    fail(std::string(file_) + " has no " + name + " (too old a version)");
    return false;
  }

 private:
  void fail(const std::string& reason);

  const char* file_;
  const char* needed_for_;
};

}  // namespace pf::detail

// For lists of a library's functions as X(RETURN, NAME, (PARAMETERS), (ARGUMENTS), FAILED): a
// member pointer per function, its lookup in a SharedLibrary's constructor, and a definition of
// the function under its own name that forwards to the library `open()` returns (or returns
// FAILED when it could not be loaded).
#define PF_LIBRARY_POINTER(ret, name, params, args, failed) decltype(&::name) name = nullptr;
#define PF_LIBRARY_LOOKUP(ret, name, params, args, failed) \
  if (!find(#name, name)) return;
#define PF_LIBRARY_FORWARD(open, ret, name, params, args, failed) \
  extern "C" ret name params {                                     \
    const auto& lib = open();                                      \
    return lib.ok ? lib.name args : failed;                        \
  }
