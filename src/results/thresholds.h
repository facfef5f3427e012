#pragma once

#include <optional>

#include "shell/progress.h"

namespace traybien {

/// The stars, 1 to 3, that a score earns on a day, or 0 if it fails the day. A day that is not on the
/// calendar gets no rating at all.
std::optional<int> rating(int ziua, Coins score);

}  // namespace traybien
