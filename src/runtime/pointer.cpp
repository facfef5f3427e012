/*
 * Follows one press from down() to up() or cancel(), firing clip events along the way. A drag is
 * separate from the press: dragged_ stays set after a release until stopDrag() or forget() clears
 * it. While it is set, releases go to that clip and not to what lies under the pointer, unless the
 * press began on the overlay.
 */
#include "runtime/pointer.h"

#include <cmath>
#include <utility>

namespace traybien {
namespace {

constexpr double doubleClickSeconds = 0.5;
/// Wide enough for a finger, which never lands twice on one spot.
constexpr double doubleClickReach = 30;

}  // namespace

void Pointer::down(Point at) {
  if (held_ || isRepeat(at)) {
    return;
  }
  // Comes first, so that a dragged clip is in place before the target is looked up.
  move(at);
  held_ = true;
  heldOnOverlay_ = overlaidAt_(at);
  pressed_ = targetAt_(at);
  if (pressed_ != nullptr) {
    pressed_->fire(Clip::Event::press);
  }
}

void Pointer::move(Point to) {
  position_ = to;
  if (dragged_ != nullptr && !dragSuspended()) {
    dragged_->moveTo(dragFrom_ + (to - takenAt_));
  }
}

void Pointer::up(Point at) {
  move(at);
  const bool drops = dragged_ != nullptr && !heldOnOverlay_;
  if (drops && dragSuspended()) {
    cancel();
    return;
  }
  // An up whose down was swallowed as a repeat ends here.
  if (!std::exchange(held_, false)) {
    return;
  }
  const Clip* pressed = std::exchange(pressed_, nullptr);
  const Clip* target = drops ? dragged_ : targetAt_(at);
  if (target != nullptr) {
    target->fire(Clip::Event::release);
    if (target == pressed) {
      target->fire(Clip::Event::click);
    }
  }
}

void Pointer::cancel() {
  pressed_ = nullptr;
  if (std::exchange(held_, false) && dragged_ != nullptr) {
    dragged_->moveTo(dragFrom_);
    dragged_->fire(Clip::Event::release);
  }
}

void Pointer::ignoreRepeats() {
  repeatsUntil_ = now_ + ticksIn(doubleClickSeconds);
  repeatsAt_ = position_;
}

bool Pointer::isRepeat(Point at) const {
  return now_ <= repeatsUntil_ && std::hypot(at.x - repeatsAt_.x, at.y - repeatsAt_.y) <= doubleClickReach;
}

void Pointer::startDrag(Clip& clip) {
  dragged_ = &clip;
  dragFrom_ = clip.position();
  takenAt_ = position_;
}

void Pointer::forget() {
  // held_ is left alone, so the up that ends a current press can still bring a release, but no
  // click.
  pressed_ = nullptr;
  dragged_ = nullptr;
  cursorShown_ = true;
}

}  // namespace traybien
