#pragma once

#include <set>
#include <string>

#include "runtime/browser.h"
#include "runtime/clock.h"
#include "runtime/log.h"

namespace traybien {

/// Hands web addresses, and nothing else, to the desktop's own browser, without waiting for it.
class SystemBrowser final : public Browser {
public:
  explicit SystemBrowser(Log& log) : log_(log) {}

  void open(const std::string& address) override;

private:
  Log& log_;
};

/// The machine's clock, in its time zone.
class SystemClock final : public Clock {
public:
  TimeOfDay now() const override;
};

/// Writes each line to standard error at once, but no warning twice. Lines may quote a server, so whatever a
/// terminal would take as a command is spelt out instead.
class ConsoleLog final : public Log {
public:
  explicit ConsoleLog(bool verbose) : verbose_(verbose) {}

  void debug(std::string_view line) override;
  void warn(std::string_view line) override;

private:
  bool verbose_;
  std::set<std::string> warned_;
};

}  // namespace traybien
