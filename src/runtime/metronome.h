#pragma once

#include <algorithm>
#include <chrono>

#include "runtime/ticks.h"

namespace traybien {

/// Turns the real time that passes into whole ticks. The most of a stall is forgotten, not raced through.
class Metronome {
public:
  using Seconds = std::chrono::duration<double>;

  /// How many ticks are due now that this much more time has passed.
  int ticksAfter(Seconds passed) {
    constexpr double mostAtOnce = 3;
    owed_ += std::min(passed.count() * ticksPerSecond, mostAtOnce);
    const auto due = static_cast<int>(owed_);
    owed_ -= due;
    return due;
  }

  /// How far, from 0 to 1, it is from the last tick to the next.
  double share() const { return owed_; }

private:
  double owed_ = 0;
};

}  // namespace traybien
