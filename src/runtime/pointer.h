#pragma once

#include <functional>

#include "runtime/clip.h"

namespace traybien {

/// The one mouse or finger that counts. It turns ups and downs into a clip's press, release and completed
/// click, and carries the dragged clip.
class Pointer {
public:
  /// `targetAt` tells which clip takes presses at a point of the stage, if any.
  explicit Pointer(std::function<Clip*(Point)> targetAt) : targetAt_(std::move(targetAt)) {}

  void down(Point at);
  void move(Point to);
  void up(Point at);
  /// Ends a press as if it had led nowhere: no click, and a dragged clip is let go where it was taken.
  void cancel();

  Point position() const { return position_; }
  /// The clip that the held press went to, if any.
  const Clip* pressed() const { return pressed_; }

  /// From now on `clip`, whose parent lies unscaled on the stage, keeps its offset from the pointer and
  /// gets every release, wherever that happens.
  void startDrag(Clip& clip);
  void stopDrag() { dragged_ = nullptr; }

  bool cursorShown() const { return cursorShown_; }
  void showCursor(bool shown) { cursorShown_ = shown; }

  /// Lets go of every clip without a word to it, and shows the cursor: for when the clips are about to go.
  void forget();

private:
  std::function<Clip*(Point)> targetAt_;
  Point position_;
  bool held_ = false;
  Clip* pressed_ = nullptr;
  Clip* dragged_ = nullptr;
  Point dragFrom_;  ///< where the dragged clip stood when it was taken
  Point takenAt_;   ///< and where the pointer was
  bool cursorShown_ = true;
};

}  // namespace traybien
