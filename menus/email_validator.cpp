// The e-mail check, as a single scan instead of a backtracking pattern: typed text decides how
// long a backtracking match runs, and a hostile one can stall the game.
#include "menus/email_validator.hpp"

#include <array>

namespace {

bool letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool digit(char c) {
  return c >= '0' && c <= '9';
}
// Letters, digits, '-' and '.': what both parts are made of.
bool part_char(char c) {
  return letter(c) || digit(c) || c == '-' || c == '.';
}

bool known_ending(std::string_view e) {
  static constexpr std::array<std::string_view, 15> k_endings = {
      "com", "edu",  "info",   "gov",  "int",  "mil", "net", "org",
      "biz", "name", "museum", "coop", "aero", "pro", "tv"};
  if (e.size() == 2 && letter(e[0]) && letter(e[1])) return true;
  for (std::string_view k : k_endings)
    if (e == k) return true;
  return false;
}

}  // namespace

bool emailValidator::IsValidEmail(std::string_view email) {
  if (email.empty() || email.size() > k_max_length) return false;
  // The local part runs to the first '@' (no other character may be one).
  const std::size_t at = email.find('@');
  if (at == std::string_view::npos || at == 0) return false;
  const std::string_view local = email.substr(0, at);
  const std::string_view domain = email.substr(at + 1);
  if (local[0] == '.') return false;
  for (char c : local)
    if (!part_char(c)) return false;
  for (char c : domain)
    if (!part_char(c)) return false;
  // The domain is at least one character, then a '.' and an ending. Every '.' of the domain
  // that has something before it may be the last one's, so any such split that leaves a known
  // ending will do; the ending has no '.', so only the last '.' can end a match.
  const std::size_t dot = domain.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return false;
  return known_ending(domain.substr(dot + 1));
}
