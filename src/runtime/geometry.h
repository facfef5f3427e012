#pragma once

namespace traybien {

struct Point {
  double x = 0;
  double y = 0;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  bool operator==(const Point&) const = default;
};

/// An upright rectangle. It holds its left and top edges, but not its right and bottom ones.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  double width() const { return right - left; }
  double height() const { return bottom - top; }
  Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  bool empty() const { return right <= left || bottom <= top; }
  bool contains(Point point) const;
  bool overlaps(const Box& other) const;
  /// The smallest box round both; an empty one adds nothing.
  Box united(const Box& other) const;
  bool operator==(const Box&) const = default;
};

/// The whole stage, in its own pixels.
inline constexpr Box stageBox{0, 0, 800, 480};

/// Where and how a clip stands in its parent.
struct Pose {
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;  ///< degrees, clockwise
  double alpha = 1;

  /// Scale 0 is how bubbles, boards and tray pieces hide.
  bool collapsed() const { return scaleX == 0 || scaleY == 0; }
  Point apply(Point local) const;
  Box apply(const Box& local) const;
  /// This pose as seen from outside its parent. Nothing shears: a turned clip keeps its right angles.
  Pose within(const Pose& parent) const;
  /// The pose a share (0 to 1) of the way to `other`.
  Pose towards(const Pose& other, double share) const;
  bool operator==(const Pose&) const = default;
};

}  // namespace traybien
