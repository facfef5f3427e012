#pragma once

#include "runtime/scene.h"

namespace traybien {

/// Days: opens the padlocks that are due on this day, and takes away those that opened on an earlier one.
void zile(Scene& scene, int ziua);

}  // namespace traybien
