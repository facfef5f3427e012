#pragma once

#include <functional>

#include "runtime/clip.h"
#include "runtime/ticks.h"

namespace traybien {

/// The one mouse or finger that counts. It turns ups and downs into a clip's press, release and completed
/// click, and carries the dragged clip.
class Pointer {
public:
  /// `targetAt` tells which clip takes presses at a point of the stage, if any, and `overlaidAt` whether
  /// that clip is one of the overlay's.
  Pointer(std::function<Clip*(Point)> targetAt, std::function<bool(Point)> overlaidAt)
      : targetAt_(std::move(targetAt)), overlaidAt_(std::move(overlaidAt)) {}

  void down(Point at);
  void move(Point to);
  void up(Point at);
  /// Ends a press as if it had led nowhere: no click, and a dragged clip is let go where it was taken.
  void cancel();
  /// For half a second, a press close to where the pointer is now goes nowhere: it is the rest of a double
  /// click, and was aimed at what used to be there.
  void ignoreRepeats();
  void tick() { ++now_; }

  Point position() const { return position_; }
  /// The clip that the held press went to, if any.
  const Clip* pressed() const { return pressed_; }

  /// From now on `clip`, whose parent lies unscaled on the stage, keeps its offset from the pointer and
  /// gets every release, wherever that happens. Only the overlay comes first: its clips keep the releases of
  /// their own presses, and while it covers the place where `clip` was taken, the drag is suspended.
  void startDrag(Clip& clip);
  void stopDrag() { dragged_ = nullptr; }

  bool cursorShown() const { return cursorShown_ || dragSuspended(); }
  void showCursor(bool shown) { cursorShown_ = shown; }

  /// Lets go of every clip without a word to it, and shows the cursor: for when the clips are about to go.
  void forget();

private:
  bool isRepeat(Point at) const;
  bool dragSuspended() const { return dragged_ != nullptr && overlaidAt_(takenAt_); }

  std::function<Clip*(Point)> targetAt_;
  std::function<bool(Point)> overlaidAt_;
  Point position_;
  bool held_ = false;
  bool heldOnOverlay_ = false;
  Clip* pressed_ = nullptr;
  Clip* dragged_ = nullptr;
  Point dragFrom_;  ///< where the dragged clip stood when it was taken
  Point takenAt_;   ///< and where the pointer was
  bool cursorShown_ = true;
  Ticks now_ = 0;
  Ticks repeatsUntil_ = -1;
  Point repeatsAt_;
};

}  // namespace traybien
