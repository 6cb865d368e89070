// The e-mail address check of the sign-in forms.
#pragma once

#include <string_view>

class emailValidator {
 public:
  // Longest address accepted (the longest an address may be on the wire).
  static constexpr std::size_t k_max_length = 254;

  // A local part of letters, digits, '-' and '.' that starts with a letter, digit or '-', an
  // '@', a domain of the same characters, and a last '.' followed by one of the listed endings
  // (com, edu, info, gov, int, mil, net, org, biz, name, museum, coop, aero, pro, tv) or any two
  // letters. Case matters. One pass over at most k_max_length characters: longer text is
  // refused at once.
  static bool IsValidEmail(std::string_view email);
};
