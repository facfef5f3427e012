#pragma once

#include "runtime/port.h"

namespace traybien {

struct TimeOfDay {
  int hours = 0;  ///< 0 to 23
  int minutes = 0;
  int seconds = 0;
};

/// The local time. It is only ever shown: the game itself counts ticks.
class Clock : public Port {
public:
  virtual TimeOfDay now() const = 0;
};

}  // namespace traybien
