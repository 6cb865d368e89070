// Small text helpers shared by the readers of settings, scripts and remote documents.
#pragma once

#include <string_view>

namespace pf {

// `s` without its leading and trailing blanks (spaces, tabs, line ends); a view into `s`.
constexpr std::string_view trim(std::string_view s) {
  constexpr std::string_view blanks = " \t\r\n";
  const size_t from = s.find_first_not_of(blanks);
  if (from == std::string_view::npos) return {};
  return s.substr(from, s.find_last_not_of(blanks) - from + 1);
}

}  // namespace pf
