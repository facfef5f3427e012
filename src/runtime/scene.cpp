/*
 * Drives a scene's clips, tweens, timers and watchers from one tick counter, which advances before
 * any of them runs.
 */
#include "runtime/scene.h"

namespace traybien {

void Scene::after(double seconds, std::function<void()> action) {
  tween(root_, {.seconds = seconds, .then = std::move(action)});
}

void Scene::start(Timer& timer) const {
  timer.due_ = now_ + ticksPerSecond;
  timer.seconds_ = 0;
}

void Scene::tick() {
  ++now_;
  root_.settle();
  root_.advance();
  tweens_.advance(now_);
  for (Timer& timer : timers_) {
    if (timer.due_ == now_) {
      // Set before the action runs, so that the action can stop or restart its own timer.
      timer.due_ = now_ + ticksPerSecond;
      timer.action_(++timer.seconds_);
    }
  }
  for (const auto& watcher : watchers_) {
    watcher();
  }
}

}  // namespace traybien
