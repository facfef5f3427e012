#pragma once

#include <filesystem>

#include "shell/settings.h"

namespace traybien {

/// Reads a settings.toml. Throws one line that says what is wrong and where, if the file is missing or
/// malformed, or has a key that the game does not know.
Settings readSettings(const std::filesystem::path& file);

}  // namespace traybien
