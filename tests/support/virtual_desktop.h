#pragma once

#include "support/process.h"

namespace traybien {

/// An X server that nobody sees, with no window manager, no sound device and an empty home folder. The
/// desktop, settings and saves of whoever runs the tests are out of its programs' reach.
class VirtualDesktop {
public:
  VirtualDesktop();

  const TempFolder& home() const { return home_; }
  /// The command that runs `program` on this desktop.
  Command command(const Command& program) const;
  /// Runs xdotool, for real input events and window changes. Returns the first line that it prints.
  std::string xdotool(Command arguments) const;

private:
  TempFolder home_;
  Process server_;
  std::string display_;
};

}  // namespace traybien
