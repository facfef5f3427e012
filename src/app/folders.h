#pragma once

#include <filesystem>

namespace traybien {

/// Found from where the program lies: beside it in a build folder, under its prefix when installed.
std::filesystem::path assetsFolder();

/// In the user's data folder.
std::filesystem::path defaultSaveFolder();

/// In the user's configuration folder. It need not exist.
std::filesystem::path defaultSettingsFile();

}  // namespace traybien
