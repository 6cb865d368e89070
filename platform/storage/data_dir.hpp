// Where the game keeps its saved data on this machine.
#pragma once

#include <filesystem>
#include <string>

namespace pf {

// File name of the key-value store inside the data folder.
constexpr const char* k_store_file_name = "store.db";

// The folder for saved data: the command-line folder if given, else the XDG data home, else
// ~/.local/share/bikegame, else ./bikegame-data when no home is known. Does not create it.
std::filesystem::path resolve_data_dir(const std::string& cli_data_dir);

}  // namespace pf
