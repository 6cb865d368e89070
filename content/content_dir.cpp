// Finds the content folder beside the executable, so an installed or moved game finds its levels.
#include "content/content_dir.hpp"

#include <array>
#include <system_error>

namespace content {
namespace {

std::filesystem::path& chosen() {
  static std::filesystem::path dir;
  return dir;
}

std::filesystem::path find_beside_executable() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const std::filesystem::path bin = exe.parent_path();
    for (const std::filesystem::path& dir :
         std::array{bin / "content", bin / ".." / "content", bin / ".." / "share/bikegame/content"})
      if (std::filesystem::is_directory(dir / "levels", ec))
        return std::filesystem::weakly_canonical(dir, ec);
  }
  return "content";
}

}  // namespace

const std::filesystem::path& content_dir() {
  if (chosen().empty()) chosen() = find_beside_executable();
  return chosen();
}

void set_content_dir(std::filesystem::path dir) {
  chosen() = std::move(dir);
}

}  // namespace content
