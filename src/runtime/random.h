#pragma once

#include <cstdint>
#include <random>

#include "runtime/port.h"

namespace traybien {

class Random : public Port {
public:
  /// One of 0 to count - 1, each as likely as any other.
  virtual int below(int count) = 0;
};

/// The same seed gives the same numbers on every machine, which the standard's distributions would not.
class SeededRandom final : public Random {
public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

  int below(int count) override { return static_cast<int>(engine_() % static_cast<std::uint64_t>(count)); }

private:
  std::mt19937_64 engine_;
};

}  // namespace traybien
