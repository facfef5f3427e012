#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/geometry.h"

namespace traybien {

/// The stage fitted into the middle of a window of any shape, its proportions kept.
struct Viewport {
  Viewport(int windowWidth, int windowHeight)
      : scale(std::min(std::max(1, windowWidth) / stageBox.width(),
                       std::max(1, windowHeight) / stageBox.height())),
        width(static_cast<int>(std::lround(stageBox.width() * scale))),
        height(static_cast<int>(std::lround(stageBox.height() * scale))),
        left((windowWidth - width) / 2),
        top((windowHeight - height) / 2) {}

  Point toStage(Point inWindow) const { return {(inWindow.x - left) / scale, (inWindow.y - top) / scale}; }
  bool operator==(const Viewport&) const = default;

  double scale;
  int width;
  int height;
  int left;
  int top;
};

}  // namespace traybien
