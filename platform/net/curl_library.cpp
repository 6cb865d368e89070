// libcurl is loaded at the first web request that needs it, not when the game starts: with the
// TLS, Kerberos, LDAP and SSH libraries it pulls in, it was most of the libraries a headless run
// mapped and relocated at every start, and a level run's own requests (for names that never
// resolve, see web_requests.cpp) need none of it.
//
// Each curl function the platform calls is defined here under its own name (the compiler checks
// each against curl's headers) and forwards to the library, opened and globally initialised once
// at the first call. A function missing from this list is an undefined reference at link time:
// add its line. When the library cannot be loaded, the reason is logged once and its functions
// fail the way curl's do (a null handle, a bad-handle or failed-init code, no message).
#include <curl/curl.h>

#include <cstdarg>
#include <string>

#include "platform/net/curl_library.hpp"
#include "platform/os/shared_library.hpp"

// RETURN, NAME, (PARAMETERS), (ARGUMENTS), WHAT IT RETURNS WHEN THE LIBRARY IS MISSING
#define PF_CURL_FUNCTIONS(X)                                                                     \
  X(void, curl_easy_cleanup, (CURL * curl), (curl), void())                                     \
  X(CURL*, curl_easy_init, (void), (), nullptr)                                                  \
  X(const char*, curl_easy_strerror, (CURLcode code), (code), curl_library().why.c_str())        \
  X(void, curl_free, (void* p), (p), void())                                                     \
  X(CURLMcode, curl_multi_add_handle, (CURLM * multi, CURL * easy), (multi, easy),               \
    CURLM_BAD_HANDLE)                                                                            \
  X(CURLMcode, curl_multi_cleanup, (CURLM * multi), (multi), CURLM_BAD_HANDLE)                   \
  X(CURLMsg*, curl_multi_info_read, (CURLM * multi, int* msgs_in_queue), (multi, msgs_in_queue), \
    nullptr)                                                                                     \
  X(CURLM*, curl_multi_init, (void), (), nullptr)                                                \
  X(CURLMcode, curl_multi_perform, (CURLM * multi, int* running_handles),                        \
    (multi, running_handles), CURLM_BAD_HANDLE)                                                  \
  X(CURLMcode, curl_multi_poll,                                                                  \
    (CURLM * multi, struct curl_waitfd extra_fds[], unsigned int extra_nfds, int timeout_ms,     \
     int* ret),                                                                                  \
    (multi, extra_fds, extra_nfds, timeout_ms, ret), CURLM_BAD_HANDLE)                           \
  X(CURLMcode, curl_multi_remove_handle, (CURLM * multi, CURL * easy), (multi, easy),            \
    CURLM_BAD_HANDLE)                                                                            \
  X(CURLMcode, curl_multi_timeout, (CURLM * multi, long* milliseconds), (multi, milliseconds),   \
    CURLM_BAD_HANDLE)                                                                            \
  X(CURLU*, curl_url, (void), (), nullptr)                                                       \
  X(void, curl_url_cleanup, (CURLU * handle), (handle), void())                                  \
  X(CURLUcode, curl_url_get, (CURLU * handle, CURLUPart what, char** part, unsigned int flags),  \
    (handle, what, part, flags), CURLUE_BAD_HANDLE)                                              \
  X(CURLUcode, curl_url_set,                                                                     \
    (CURLU * handle, CURLUPart what, const char* part, unsigned int flags),                      \
    (handle, what, part, flags), CURLUE_BAD_HANDLE)

namespace {

using pf::detail::SharedLibrary;

struct CurlLibrary : SharedLibrary {
  PF_CURL_FUNCTIONS(PF_LIBRARY_POINTER)
  // The two that take one argument of a type their option names; forwarded by hand below.
  decltype(&::curl_easy_getinfo) curl_easy_getinfo = nullptr;
  decltype(&::curl_easy_setopt) curl_easy_setopt = nullptr;
  CurlLibrary() : SharedLibrary("libcurl.so.4", "no web requests") {
    if (!ok) return;
    PF_CURL_FUNCTIONS(PF_LIBRARY_LOOKUP)
    decltype(&::curl_global_init) global_init = nullptr;
    if (!find("curl_easy_getinfo", curl_easy_getinfo) ||
        !find("curl_easy_setopt", curl_easy_setopt) || !find("curl_global_init", global_init))
      return;
    // Once per process, before any other thread can be using curl.
    global_init(CURL_GLOBAL_DEFAULT);
  }
};

// Opened at the first call, from whichever thread makes it.
const CurlLibrary& curl_library() {
  static const CurlLibrary library;
  return library;
}

}  // namespace

#define PF_FORWARD_CURL(...) PF_LIBRARY_FORWARD(curl_library, __VA_ARGS__)

PF_CURL_FUNCTIONS(PF_FORWARD_CURL)

// An option's number says the type of its one argument (curl.h's CURLOPTTYPE_* ranges), so the
// argument is read as that type and passed on. Every function pointer is read as one type: they
// all have the same representation, and curl reads the argument back as the callback's own type.
extern "C" CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
  const CurlLibrary& lib = curl_library();
  if (!lib.ok) return CURLE_FAILED_INIT;
  using AnyFunction = void (*)();
  va_list args;
  va_start(args, option);
  CURLcode code;
  if (option < CURLOPTTYPE_OBJECTPOINT)
    code = lib.curl_easy_setopt(curl, option, va_arg(args, long));
  else if (option < CURLOPTTYPE_FUNCTIONPOINT)
    code = lib.curl_easy_setopt(curl, option, va_arg(args, void*));
  else if (option < CURLOPTTYPE_OFF_T)
    code = lib.curl_easy_setopt(curl, option, va_arg(args, AnyFunction));
  else if (option < CURLOPTTYPE_BLOB)
    code = lib.curl_easy_setopt(curl, option, va_arg(args, curl_off_t));
  else
    code = lib.curl_easy_setopt(curl, option, va_arg(args, struct curl_blob*));
  va_end(args);
  return code;
}

// Every kind of information (CURLINFO_STRING, _LONG, _DOUBLE, _SLIST, _PTR, _SOCKET, _OFF_T) is
// written through the one pointer given for it.
extern "C" CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
  const CurlLibrary& lib = curl_library();
  if (!lib.ok) return CURLE_FAILED_INIT;
  va_list args;
  va_start(args, info);
  void* out = va_arg(args, void*);
  va_end(args);
  return lib.curl_easy_getinfo(curl, info, out);
}

std::string pf::detail::web_library_problem() {
  const CurlLibrary& lib = curl_library();
  return lib.ok ? std::string() : lib.why;
}
