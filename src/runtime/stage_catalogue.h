#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "runtime/art_library.h"
#include "runtime/blueprint.h"

namespace traybien {

/// The symbols of the stage files. Each is expanded and checked when it is first asked for, so the first
/// picture need not wait for the rest. The catalogue must outlive every clip made from it.
class StageCatalogue {
public:
  /// Reads every file of the folder `stage` in `assets`. All failures here are AssetErrors.
  explicit StageCatalogue(const std::filesystem::path& assets);
  StageCatalogue(const StageCatalogue&) = delete;
  StageCatalogue& operator=(const StageCatalogue&) = delete;
  ~StageCatalogue();

  /// Takes in the symbols of one more file.
  void add(const std::filesystem::path& file);

  std::shared_ptr<const Blueprint> symbol(const std::string& name);
  const Art& art(const std::string& name) { return library_.art(name); }

private:
  std::unique_ptr<nlohmann::json> symbols_;
  ArtLibrary library_;
  std::map<std::string, std::shared_ptr<const Blueprint>> expanded_;
};

}  // namespace traybien
