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
  /// Writes every change so far, all or none, without waiting for the disk: they survive a kill, but perhaps
  /// not a power cut. What cannot be written is owed, and goes with the next write.
  virtual void commit() = 0;
  /// The same, and waits until all that was ever committed is on the disk.
  virtual void flush() = 0;
  /// Flushes if anything is owed.
  virtual void catchUp() = 0;
  /// Removes every key, and flushes.
  virtual void clear() = 0;
};

}  // namespace traybien
