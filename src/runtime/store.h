#pragma once

#include <optional>
#include <string_view>

#include "runtime/port.h"

namespace traybien {

/// Named numbers that survive a restart. It works from memory and never fails its caller.
class Store : public Port {
public:
  virtual std::optional<double> get(std::string_view key) const = 0;
  virtual void set(std::string_view key, double value) = 0;
  /// Makes every change so far durable, all or none. What cannot be written waits for the next flush.
  virtual void flush() = 0;
  /// Removes every key, and flushes.
  virtual void clear() = 0;
};

}  // namespace traybien
