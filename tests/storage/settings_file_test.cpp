// The settings file: written with its defaults at the first run, edited values read back, lines
// it does not know kept, malformed lines reported and skipped, missing keys added.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/storage/settings_file.hpp"
#include "tests/support/test_world.hpp"

namespace {

// The cases run pf::read_settings_file on paths inside a temporary folder and check the values it
// returns, the text on disk afterwards or the lines it logs. The same table of defaults serves
// them all, and its third field is the text expected on a `#` line above an added key. Expected
// file texts are compared whole, so a change of spacing or order in the writer shows up here.
const std::vector<pf::SettingDefault> k_defaults = {
    {"Address", "https://config.example.com/a.xml", "where it is"},
    {"Timeout", "10", ""},
};

// A file that is missing or cannot be opened reads as an empty string, so the comparison fails
// instead of throwing.
std::string read(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file) << text;
}

TEST(SettingsFile, TheFirstRunWritesTheDefaultsAndALaterRunReadsTheEdits) {
  pf::test::TempDir dir;
  // The folder "sub" does not exist yet: the first run has to create it along with the file.
  const auto file = dir.path() / "sub" / "settings.ini";
  auto values = pf::read_settings_file(file, k_defaults);
  EXPECT_EQ(values["Address"], "https://config.example.com/a.xml");
  EXPECT_EQ(read(file),
            "# bikegame settings: one `key = value` a line.\n# where it is\n"
            "Address = https://config.example.com/a.xml\nTimeout = 10\n");
  // Spaces around keys and values are dropped on reading, so "  Timeout =  3.5" gives "3.5".
  write(file, "Address=https://other.example.com/b.xml  \n  Timeout =  3.5\n");
  values = pf::read_settings_file(file, k_defaults);
  EXPECT_EQ(values["Address"], "https://other.example.com/b.xml");
  EXPECT_EQ(values["Timeout"], "3.5");
  // Nothing was missing: the file stays as the player left it.
  EXPECT_EQ(read(file), "Address=https://other.example.com/b.xml  \n  Timeout =  3.5\n");
}

TEST(SettingsFile, UnknownKeysStayMalformedLinesAreSkippedAndMissingKeysAreAdded) {
  pf::test::TempDir dir;
  const auto file = dir.path() / "settings.ini";
  const std::string text =
      "# mine\nNewerKey = kept\nthis line has no equals sign\n = no key\nTimeout = 1\n"
      "Timeout = 2";  // no end of line; the later value wins
  write(file, text);
  pf::test::LogTap log;
  auto values = pf::read_settings_file(file, k_defaults);
  EXPECT_EQ(values["NewerKey"], "kept");
  EXPECT_EQ(values["Timeout"], "2");
  EXPECT_EQ(values["Address"], "https://config.example.com/a.xml");
  EXPECT_TRUE(log.contains("settings.ini:3: not a `key = value` line; skipped"));
  EXPECT_TRUE(log.contains("settings.ini:4: not a `key = value` line; skipped"));
  // The text ends without a line break, so one has to come before the added lines, or the comment
  // would join "Timeout = 2".
  EXPECT_EQ(read(file), text + "\n# where it is\nAddress = https://config.example.com/a.xml\n");
}

TEST(SettingsFile, AFileThatCannotBeWrittenLeavesTheDefaults) {
  pf::test::TempDir dir;
  const auto blocker = dir.path() / "not a folder";
  // A plain file standing where the folder should be makes creation fail whatever rights the user
  // running the test has.
  write(blocker, "");
  pf::test::LogTap log;
  auto values = pf::read_settings_file(blocker / "settings.ini", k_defaults);
  EXPECT_EQ(values["Timeout"], "10");
  EXPECT_TRUE(
      log.contains("settings.ini: cannot be written; the defaults apply where it has no value"));
}

}  // namespace
