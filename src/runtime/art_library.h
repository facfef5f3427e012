#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "runtime/look.h"

namespace traybien {

/// The pictures and text styles in use, each held once and checked against its file when first named.
class ArtLibrary {
public:
  explicit ArtLibrary(std::filesystem::path assets) : assets_(std::move(assets)) {}

  /// The picture art/NAME.svg. Throws AssetError if it is missing or broken.
  const Art& art(const std::string& name);
  /// `style`, whose font is given by its file name alone. Throws AssetError if there is no such font.
  const TextStyle& style(TextStyle style);

private:
  std::filesystem::path assets_;
  std::map<std::string, Art> art_;
  std::set<TextStyle> styles_;
};

/// A whole asset file. Throws AssetError if it cannot be read.
std::string readAsset(const std::filesystem::path& file);

}  // namespace traybien
