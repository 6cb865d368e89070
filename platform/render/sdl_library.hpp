#pragma once
// What the platform knows of the SDL libraries it opens at their first use.

#include <string>

namespace pf::detail {

// Why SDL_ttf cannot be used (it is opened here if it was not yet), or empty when it can.
std::string font_library_problem();

}  // namespace pf::detail
