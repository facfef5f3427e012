#pragma once

#include <functional>
#include <list>
#include <optional>

#include "runtime/clip.h"
#include "runtime/ticks.h"

namespace traybien {

/// A motion from wherever a clip stands when the delay is over. It first moves the clip in the tick after
/// that, lands exactly on its targets, and runs `then` in the tick in which it lands.
struct Tween {
  std::optional<Point> to{};
  std::optional<double> scale{};
  std::optional<double> alpha{};
  double seconds = 0;
  Ease ease = Ease::out;
  double delay = 0;
  std::function<void()> then{};
};

/// The tweens of one scene. When two want the same value of one clip, the one that began to move later
/// takes it over; the other still runs its completion.
class Tweens {
public:
  void start(Clip& clip, Tween tween, Ticks now);
  /// Drops a clip's tweens where they are, without their completions.
  void cancel(const Clip& clip);
  void advance(Ticks now);

private:
  struct Running {
    Clip* clip;
    Tween tween;
    Ticks start;
    std::optional<Pose> from;  ///< set once it moves
  };

  void takeOver(Running& newcomer);
  static void move(const Running& running, const Pose& from, double time);

  std::list<Running> running_;
};

}  // namespace traybien
