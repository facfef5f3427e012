#include "runtime/pointer.h"

#include <utility>

namespace traybien {

void Pointer::down(Point at) {
  if (held_) {
    return;
  }
  move(at);
  held_ = true;
  pressed_ = targetAt_(at);
  if (pressed_ != nullptr) {
    pressed_->fire(Clip::Event::press);
  }
}

void Pointer::move(Point to) {
  position_ = to;
  if (dragged_ != nullptr) {
    dragged_->moveTo(dragFrom_ + (to - takenAt_));
  }
}

void Pointer::up(Point at) {
  move(at);
  if (!std::exchange(held_, false)) {
    return;
  }
  const Clip* pressed = std::exchange(pressed_, nullptr);
  const Clip* target = dragged_ != nullptr ? dragged_ : targetAt_(at);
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

void Pointer::startDrag(Clip& clip) {
  dragged_ = &clip;
  dragFrom_ = clip.position();
  takenAt_ = position_;
}

void Pointer::forget() {
  pressed_ = nullptr;
  dragged_ = nullptr;
  cursorShown_ = true;
}

}  // namespace traybien
