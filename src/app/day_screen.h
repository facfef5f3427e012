#pragma once

#include "kitchen/kitchen.h"
#include "kitchen/shop.h"
#include "shell/board.h"
#include "shell/promotions.h"

namespace traybien {

/// The kitchen screen: a day's play, its board and its rating, and on from there to the next day or a replay.
class DayScreen {
public:
  DayScreen(int ziua, const Kitchen::Context& kitchen, const Board::Context& board, Promotions& promotions,
            std::shared_ptr<const Blueprint> orderBubbles);

private:
  /// Every day starts here.
  void startGameplay1(int ziua);
  void endDay();
  void takeBackEarnings();

  Scene& scene_;
  Progress& progress_;
  Promotions& promotions_;
  Kitchen kitchen_;
  Shop shop_;
  Board board_;
  int ziua_ = 0;      ///< the day
  Coins score2_ = 0;  ///< the earnings that this day's rating has banked
};

}  // namespace traybien
