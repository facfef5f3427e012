/*
 * Gathers the symbols of the stage folder's JSON files into one object, and turns a symbol into a
 * Blueprint on request. The constructor feeds the files to add(), which refuses a name that is
 * already there. symbol() then expands from that merged object and keeps the result, so later
 * requests share one Blueprint.
 */
#include "runtime/stage_catalogue.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "runtime/asset_error.h"
#include "runtime/blueprint_reader.h"

namespace traybien {

using nlohmann::json;

StageCatalogue::StageCatalogue(const std::filesystem::path& assets)
    : symbols_(std::make_unique<json>(json::object())), library_(assets) {
  // A folder that cannot be opened yields an end iterator, so the loop is skipped and the failure
  // is reported below it.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(assets / "stage", error)) {
    if (entry.path().extension() == ".json") {
      add(entry.path());
    }
  }
  if (error) {
    throw AssetError(fmt::format("cannot read {}: {}", (assets / "stage").string(), error.message()));
  }
}

// Defined here because the header only forward-declares json, and unique_ptr needs the complete
// type to delete it.
StageCatalogue::~StageCatalogue() = default;

void StageCatalogue::add(const std::filesystem::path& file) {
  try {
    json content = json::parse(readAsset(file));
    // A file whose root is not an object makes get_ref throw, which the handler below turns into
    // an AssetError.
    for (auto& [name, description] : content.get_ref<json::object_t&>()) {
      if (!symbols_->emplace(name, std::move(description)).second) {
        throw AssetError(fmt::format("{}: another file has a symbol \"{}\" too", file.string(), name));
      }
    }
  } catch (const json::exception& error) {
    throw AssetError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

std::shared_ptr<const Blueprint> StageCatalogue::symbol(const std::string& name) {
  // This leaves a null entry if readBlueprint throws, so the next request for the name tries
  // again.
  auto& blueprint = expanded_[name];
  if (!blueprint) {
    blueprint = readBlueprint(*symbols_, name, library_);
  }
  return blueprint;
}

}  // namespace traybien
