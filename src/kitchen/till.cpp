/*
 * Keeps the day's score, shows each change and stores it while the till is open.
 */
#include "kitchen/till.h"

#include <utility>

namespace traybien {

void Till::open(int ziua) {
  open_ = true;
  score_ = 0;
  valoare_ = 0;
  scoreText_.setNumber(score_);
  progress_.startDay(ziua);
}

// The pending sum is emptied as it is added, so a second call adds 0.
void Till::money() { add(std::exchange(valoare_, 0)); }

void Till::add(Coins amount) {
  score_ += amount;
  scoreText_.setNumber(score_);
  if (open_) {
    progress_.setValoarescore(score_);
  }
}

}  // namespace traybien
