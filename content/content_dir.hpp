// Where the game's data files (levels, solution scripts) are read from: a folder named on the
// command line, else the one found beside the executable.
#pragma once

#include <filesystem>

namespace content {

// The content folder: the one set with set_content_dir, else the first of `content` beside the
// executable, `../content` (a build tree's tests and benchmarks) and `../share/bikegame/content`
// (an installed prefix) that holds a `levels` folder; else `content` in the working folder.
const std::filesystem::path& content_dir();
// Makes `dir` the content folder for the rest of the process (bikegame's --content-dir).
void set_content_dir(std::filesystem::path dir);

}  // namespace content
