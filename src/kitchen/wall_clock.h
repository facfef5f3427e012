#pragma once

#include "runtime/clock.h"
#include "runtime/scene.h"

namespace traybien {

/// The clock: shows the time of day in the scene's `clock` and `ampm`, now and once a second from now on.
void ceas(Scene& scene, const Clock& clock);

}  // namespace traybien
