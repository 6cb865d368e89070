// The settings file: read line by line, defaults written for the keys it lacks.
#include "platform/storage/settings_file.hpp"

#include <fstream>
#include <sstream>

#include "platform/core/log.hpp"
#include "platform/core/text.hpp"

namespace pf {

// The result is built in layers: the defaults go in first, then each parsed line overwrites its
// key. A second map records the keys the file itself held, because the result map has every
// default in it and cannot show which lines are lacking. Reading finishes before the append
// starts, so the lines added here are not parsed until the next call.
std::map<std::string, std::string> read_settings_file(const std::filesystem::path& path,
                                                      const std::vector<SettingDefault>& defaults) {
  std::map<std::string, std::string> values;
  for (const SettingDefault& d : defaults) values[d.key] = d.value;
  const std::string where = path.filename().string();

  std::map<std::string, bool> in_file;
  std::error_code ec;
  const bool exists = std::filesystem::exists(path, ec);
  if (exists) {
    std::ifstream in(path);
    if (!in) log::warn(where + ": cannot be read; the defaults apply");
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::string text(trim(line));
      if (text.empty() || text[0] == '#') continue;
      const size_t eq = text.find('=');
      const std::string key(eq == std::string::npos ? "" : trim(text.substr(0, eq)));
      if (key.empty()) {
        log::warn(where + ":" + std::to_string(number) + ": not a `key = value` line; skipped");
        continue;
      }
      // A non-empty key means '=' was found, so eq is a real position here. Only the first '='
      // splits: `a = b = c` stores `b = c` under `a`.
      values[key] = trim(text.substr(eq + 1));
      in_file[key] = true;
    }
  }

  std::ostringstream missing;
  if (!exists) missing << "# bikegame settings: one `key = value` a line.\n";
  for (const SettingDefault& d : defaults) {
    if (in_file.count(d.key)) continue;
    if (!d.comment.empty()) missing << "# " << d.comment << "\n";
    missing << d.key << " = " << d.value << "\n";
  }
  if (missing.tellp() > 0) {
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::app);
    // A file that did not end its last line gets one first.
    if (exists && out) {
      // Without the newline, appending `b = 2` after `a = 1` would read back as the single value
      // `1b = 2`. An empty file has no last byte to seek to.
      std::ifstream last(path, std::ios::binary | std::ios::ate);
      if (last && last.tellg() > 0) {
        last.seekg(-1, std::ios::end);
        if (last.get() != '\n') out << "\n";
      }
    }
    out << missing.str();
    if (!out) log::warn(where + ": cannot be written; the defaults apply where it has no value");
  }
  return values;
}

}  // namespace pf
