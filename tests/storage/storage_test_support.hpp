// File helpers shared by the storage tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/test_world.hpp"

namespace pf::test {

inline void write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A closed store keeps its latest commits in the WAL beside its file. Cases that damage, rewrite
// or lock the main file on its own first fold the WAL into it with the sqlite3 tool, which, as
// the last connection to close, checkpoints and removes the side files.
inline void fold_journal(const std::filesystem::path& file) {
  const std::string command =
      "sqlite3 '" + file.string() + "' 'PRAGMA wal_checkpoint(TRUNCATE);' > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  ASSERT_FALSE(std::filesystem::exists(file.string() + "-wal")) << file;
}

}  // namespace pf::test
