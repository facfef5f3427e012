#pragma once

#include <vector>

#include "runtime/clip.h"

namespace traybien {

/// One thing to draw, posed in stage coordinates.
struct Sprite {
  Look look;
  Pose pose;
  double detail = 1;  ///< the scale to rasterise it at, whatever scale it has just now

  bool operator==(const Sprite&) const = default;
};

/// A whole picture, bottom to top. Two equal lists draw the same.
using DrawList = std::vector<Sprite>;

/// Appends what `root` shows, a share (0 to 1) of the way through the tick. A `held` button dips.
void appendShown(DrawList& list, const Clip& root, double share, const Clip* held = nullptr);

/// Appends everything that a clip of this blueprint could ever show, for the renderer to prepare.
void appendAll(DrawList& list, const Blueprint& root, double detail = 1);

}  // namespace traybien
