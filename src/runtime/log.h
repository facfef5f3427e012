#pragma once

#include <string_view>

#include "runtime/port.h"

namespace traybien {

/// Lines for developers; the player is never shown a failure.
class Log : public Port {
public:
  /// Shown only on request.
  virtual void debug(std::string_view line) = 0;
  /// Something is wrong with the machine, such as a full disk: always goes to standard error.
  virtual void warn(std::string_view line) = 0;
};

}  // namespace traybien
