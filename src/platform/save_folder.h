#pragma once

#include <filesystem>

namespace traybien {

/// The folder of the saves, kept from other copies of the game for as long as this lives: each copy works
/// from memory, so two would overwrite each other's progress. One that cannot be locked is used anyway.
class SaveFolder {
public:
  /// Makes the folder if it can. Throws std::runtime_error if another copy has it.
  explicit SaveFolder(std::filesystem::path path);
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;
  ~SaveFolder();

  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path path_;
  int descriptor_ = -1;
};

}  // namespace traybien
