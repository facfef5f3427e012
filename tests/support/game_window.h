#pragma once

#include "runtime/geometry.h"
#include "support/virtual_desktop.h"

namespace traybien {

/// The real program, worked by a real mouse, in a window that is larger than the stage and of another shape.
class GameWindow {
public:
  /// `program` is its path and options; the debug log is switched on here.
  GameWindow(const VirtualDesktop& desktop, Command program);

  // Points are the stage's.

  void click(Point at) const;
  void doubleClick(Point at) const;
  void drag(Point from, Point to) const;
  /// Double-clicks on play, through the preloader, until the level map has logged a new game's total.
  [[nodiscard]] bool openMap() const;

  std::vector<std::string> log() const { return process_.errors(); }
  /// Asks it to quit, as closing the window does, and returns its exit status.
  int quit();

private:
  void mouse(Point at, const Command& action) const;

  const VirtualDesktop& desktop_;
  Process process_;
  std::string window_;
};

}  // namespace traybien
