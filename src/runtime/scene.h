#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string_view>

#include "runtime/clip.h"
#include "runtime/ticks.h"
#include "runtime/tweens.h"

namespace traybien {

/// Fires once a second while it runs, the first time a second after its own start.
class Timer {
public:
  /// The action is told how many seconds the timer has run.
  using Action = std::function<void(int seconds)>;

  explicit Timer(Action action) : action_(std::move(action)) {}

  void stop() { due_.reset(); }

private:
  friend class Scene;

  Action action_;
  std::optional<Ticks> due_;
  int seconds_ = 0;
};

/// A tree of clips and everything that acts on it over time. Tweens, timers and watchers end with their
/// scene, so none of them can touch a clip that is gone.
class Scene {
public:
  explicit Scene(std::shared_ptr<const Blueprint> blueprint) : root_(std::move(blueprint)) {}

  Clip& root() { return root_; }
  const Clip& root() const { return root_; }
  Clip& operator[](std::string_view path) { return root_[path]; }

  void tween(Clip& clip, Tween tween) { tweens_.start(clip, std::move(tween), now_); }
  void cancelTweens(const Clip& clip) { tweens_.cancel(clip); }
  void after(double seconds, std::function<void()> action);

  /// A new timer, not yet started, that lives as long as the scene.
  Timer& timer(Timer::Action action) { return timers_.emplace_back(std::move(action)); }
  /// Starts one of this scene's timers, counting from 0.
  void start(Timer& timer) const;

  /// Has `watcher` run in every tick from now on.
  void everyTick(std::function<void()> watcher) { watchers_.push_back(std::move(watcher)); }

  /// One tick, in this order: timelines, tweens with their completions, timers, watchers; each kind in the
  /// order in which it was made.
  void tick();

private:
  Clip root_;
  Ticks now_ = 0;
  Tweens tweens_;
  std::list<Timer> timers_;
  std::list<std::function<void()>> watchers_;
};

}  // namespace traybien
