#pragma once

#include <cmath>
#include <cstdint>

namespace traybien {

/// The game's only measure of time. Timelines show one frame a tick.
using Ticks = std::int64_t;

inline constexpr int ticksPerSecond = 30;

inline Ticks ticksIn(double seconds) { return std::llround(seconds * ticksPerSecond); }

}  // namespace traybien
