/*
 * Moves clips towards target poses, tick by tick. start() queues a tween, and advance() waits out
 * its delay, lets it take over contested values, moves it and runs its completion on landing. An
 * entry with a null clip is finished or cancelled, and stays in the list until the walk is over.
 */
#include "runtime/tweens.h"

#include <algorithm>

namespace traybien {

void Tweens::start(Clip& clip, Tween tween, Ticks now) {
  // With a delay of 0.5 at tick 100, start is 100 + 15 = 115, and the first movement comes at tick
  // 116.
  const Ticks start = now + ticksIn(tween.delay);
  // A completion may start a tween during the walk in advance(): growing a std::list leaves its
  // references and iterators valid.
  running_.push_back({&clip, std::move(tween), start, std::nullopt});
}

void Tweens::cancel(const Clip& clip) {
  // Only marked: a completion may be cancelling while advance() walks the list.
  for (Running& running : running_) {
    if (running.clip == &clip) {
      running.clip = nullptr;
    }
  }
}

void Tweens::advance(Ticks now) {
  for (Running& running : running_) {
    if (running.clip == nullptr || now <= running.start) {
      continue;
    }
    if (!running.from) {
      takeOver(running);
    }
    // At least one tick, so that a tween of 0 seconds lands at start + 1 and the division below
    // has no zero.
    const Ticks length = std::max<Ticks>(1, ticksIn(running.tween.seconds));
    move(running, *running.from, static_cast<double>(now - running.start) / static_cast<double>(length));
    // Landing is an exact match, so advance() has to be called for each tick in turn.
    if (now - running.start == length) {
      // Marked before the completion runs, while the entry itself stays until remove_if, so `then`
      // is not destroyed during its own call.
      running.clip = nullptr;
      if (running.tween.then) {
        running.tween.then();
      }
    }
  }
  running_.remove_if([](const Running& running) { return running.clip == nullptr; });
}

void Tweens::takeOver(Running& newcomer) {
  const auto yield = [&newcomer](Running& older, auto Tween::*target) {
    if (newcomer.tween.*target) {
      (older.tween.*target).reset();
    }
  };
  for (Running& other : running_) {
    // Only tweens that have begun to move give way. The newcomer's own `from` is still empty,
    // which keeps it from yielding to itself.
    if (other.clip == newcomer.clip && other.from) {
      yield(other, &Tween::to);
      yield(other, &Tween::scale);
      yield(other, &Tween::alpha);
    }
  }
  // Taken now and not in start(), because the clip may have moved during the delay.
  newcomer.from = newcomer.clip->pose();
}

void Tweens::move(const Running& running, const Pose& from, double time) {
  const Tween& tween = running.tween;
  const double share = eased(tween.ease, time);
  // Begins with the current pose, so values this tween has no target for stay as other tweens or
  // code left them.
  Pose pose = running.clip->pose();
  if (tween.to) {
    pose.x = std::lerp(from.x, tween.to->x, share);
    pose.y = std::lerp(from.y, tween.to->y, share);
  }
  if (tween.scale) {
    pose.scaleX = std::lerp(from.scaleX, *tween.scale, share);
    pose.scaleY = std::lerp(from.scaleY, *tween.scale, share);
  }
  if (tween.alpha) {
    pose.alpha = std::lerp(from.alpha, *tween.alpha, share);
  }
  running.clip->glideTo(pose);
}

}  // namespace traybien
