/*
 * Does the arithmetic of boxes and nested poses. A pose scales a point about the clip's origin,
 * then turns it, then shifts it. within() folds a child's pose into its parent's, so that a tree
 * can be flattened from the top down. Boxes stay upright, so a turned one grows to hold its
 * corners.
 */
#include "runtime/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace traybien {

bool Box::contains(Point point) const {
  return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
}

bool Box::overlaps(const Box& other) const {
  // Boxes that only share an edge do not overlap: for 0 to 10 beside 10 to 20, 10 < 10 fails.
  return !empty() && !other.empty() && left < other.right && other.left < right && top < other.bottom &&
         other.top < bottom;
}

Box Box::united(const Box& other) const {
  // Without this, a default box would stretch the result to the origin.
  if (empty() || other.empty()) {
    return empty() ? other : *this;
  }
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

Point Pose::apply(Point local) const {
  const Point scaled{local.x * scaleX, local.y * scaleY};
  if (rotation == 0) {
    return {x + scaled.x, y + scaled.y};
  }
  const double sine = std::sin(rotation * std::numbers::pi / 180);
  const double cosine = std::cos(rotation * std::numbers::pi / 180);
  return {x + scaled.x * cosine - scaled.y * sine, y + scaled.x * sine + scaled.y * cosine};
}

Box Pose::apply(const Box& local) const {
  if (local.empty()) {
    return {x, y, x, y};
  }
  const Point a = apply(Point{local.left, local.top});
  const Point b = apply(Point{local.right, local.top});
  const Point c = apply(Point{local.left, local.bottom});
  const Point d = apply(Point{local.right, local.bottom});
  // A turn or a negative scale can make any corner the outermost, so all four are compared.
  const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
  const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
  return {left, top, right, bottom};
}

Pose Pose::within(const Pose& parent) const {
  const Point origin = parent.apply(Point{x, y});
  // Mirroring one axis reverses the sense of a turn: 30 degrees inside a parent with scaleX -1
  // shows as -30.
  const bool mirrored = parent.scaleX * parent.scaleY < 0;
  return {origin.x,
          origin.y,
          scaleX * parent.scaleX,
          scaleY * parent.scaleY,
          parent.rotation + (mirrored ? -rotation : rotation),
          alpha * parent.alpha};
}

Pose Pose::towards(const Pose& other, double share) const {
  // Rotation blends as a plain number too: halfway from 350 to 10 is 180, not 0.
  return {std::lerp(x, other.x, share),
          std::lerp(y, other.y, share),
          std::lerp(scaleX, other.scaleX, share),
          std::lerp(scaleY, other.scaleY, share),
          std::lerp(rotation, other.rotation, share),
          std::lerp(alpha, other.alpha, share)};
}

}  // namespace traybien
