#pragma once

#include <functional>

#include "runtime/scene.h"

namespace traybien {

/// Drops the sign that opens a day onto the stage, lets it hang for some seconds and pulls it up again.
void dropReadySign(Scene& scene, Clip& sign, double seconds, std::function<void()> gone);

}  // namespace traybien
