#pragma once

#include "runtime/draw_list.h"
#include "runtime/port.h"

namespace traybien {

/// A game as its window sees it. Points are in stage coordinates.
class Application : public Port {
public:
  /// Loads and checks everything that the first picture did not need. Returns all that can ever be drawn.
  virtual DrawList prepare() = 0;
  virtual void tick() = 0;

  virtual void pointerDown(Point at) = 0;
  virtual void pointerMove(Point to) = 0;
  virtual void pointerUp(Point at) = 0;
  /// In the background no time passes and the pointer does nothing. An application starts out active.
  virtual void setActive(bool active) = 0;

  /// The picture a share (0 to 1) of the way from the last tick to the next.
  virtual DrawList picture(double share) const = 0;
  virtual bool cursorShown() const = 0;
};

}  // namespace traybien
