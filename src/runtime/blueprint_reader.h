#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "runtime/art_library.h"
#include "runtime/blueprint.h"

namespace traybien {

/// Expands one of `symbols`, written as docs/stage.md tells, into a blueprint. Throws AssetError, with
/// the way to the faulty clip, if a description is wrong or names something that is not there.
std::shared_ptr<const Blueprint> readBlueprint(const nlohmann::json& symbols, const std::string& name,
                                               ArtLibrary& library);

}  // namespace traybien
