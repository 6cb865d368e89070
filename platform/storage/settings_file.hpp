// A plain settings file of `key = value` lines ('#' starts a comment line), for values of the
// deployment that a player or packager may edit.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace pf {

struct SettingDefault {
  std::string key;
  std::string value;
  std::string comment;  // written above the key's line
};

// The values of the file at `path` over the defaults. A missing file is written with every
// default; a file that lacks some of the keys gets their default lines appended. Lines are never
// rewritten: keys the defaults do not name stay in the file (and in the result), and a malformed
// line is reported with its number and skipped. A file that cannot be written is reported and the
// defaults apply. When a key stands twice, the later line wins.
std::map<std::string, std::string> read_settings_file(const std::filesystem::path& path,
                                                      const std::vector<SettingDefault>& defaults);

}  // namespace pf
