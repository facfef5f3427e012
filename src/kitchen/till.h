#pragma once

#include "runtime/scene.h"
#include "shell/progress.h"

namespace traybien {

/// The day's money. The score is both what the day is rated on and the earnings that a pass banks, and the
/// store follows it until the day has been rated, so the level map always repeats the board's verdict.
class Till {
public:
  Till(Scene& scene, Progress& progress) : scoreText_(scene["scoreText"]), progress_(progress) {}

  Coins score() const { return score_; }

  void open(int ziua);
  /// A customer has paid, but the coins still lie on the counter.
  void expect(Coins amount) { valoare_ += amount; }
  /// Adds the coins that were lying on the counter to the score.
  void money();
  /// The score has no floor.
  void charge(Coins price) { add(-price); }
  /// The day has been rated: whatever happens under the board is no longer stored.
  void close() { open_ = false; }

private:
  void add(Coins amount);

  Clip& scoreText_;
  Progress& progress_;
  Coins score_ = 0;
  Coins valoare_ = 0;  ///< value: paid, and not yet tapped
  bool open_ = false;
};

}  // namespace traybien
