/*
 * Puts the overlay above the screen: it is asked first for presses and drawn last. find() goes the
 * other way, so a path found in both gives the screen's clip. Holding stops the screen's ticks,
 * not its presses.
 */
#include "runtime/stage.h"

namespace traybien {

Stage::Stage(std::shared_ptr<const Blueprint> firstScreen, std::shared_ptr<const Blueprint> overlay)
    : screen_(std::make_unique<Scene>(std::move(firstScreen))),
      overlay_(std::move(overlay)),
      pointer_([this](Point point) { return pressTarget(point); },
               [this](Point point) { return overlay_.root().pressTarget(point) != nullptr; }) {}

Scene& Stage::show(std::shared_ptr<const Blueprint> screen) {
  // The pointer keeps bare pointers to clips, so it must let go before the old scene is destroyed.
  pointer_.forget();
  screen_ = std::make_unique<Scene>(std::move(screen));
  return *screen_;
}

Clip* Stage::find(std::string_view path) {
  Clip* found = screen_->root().find(path);
  return found != nullptr ? found : overlay_.root().find(path);
}

Clip* Stage::pressTarget(Point point) {
  Clip* target = overlay_.root().pressTarget(point);
  return target != nullptr ? target : screen_->root().pressTarget(point);
}

void Stage::tick() {
  pointer_.tick();
  overlay_.tick();
  if (!held_) {
    screen_->tick();
  }
}

DrawList Stage::picture(double share) const {
  DrawList list;
  // A held screen gets no new ticks, so it is drawn as its last one left it instead of sliding
  // through that tick again.
  appendShown(list, screen_->root(), held_ ? 1 : share, pointer_.pressed());
  appendShown(list, overlay_.root(), share, pointer_.pressed());
  return list;
}

}  // namespace traybien
