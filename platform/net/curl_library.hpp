#pragma once
// What the platform knows of libcurl, which it opens at the first web request that needs it.

#include <string>

namespace pf::detail {

// Why libcurl cannot be used (it is opened here if it was not yet), or empty when it can.
std::string web_library_problem();

}  // namespace pf::detail
