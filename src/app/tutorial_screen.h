#pragma once

#include "kitchen/coin_pile.h"
#include "kitchen/kitchen.h"
#include "kitchen/shop.h"
#include "shell/tutorial.h"

namespace traybien {

/// The tutorial, with the clock, the coins and the shop that it borrows from the kitchen.
class TutorialScreen {
public:
  /// Cheese, meat, fries and a juice.
  static constexpr int menu = 26;

  TutorialScreen(const Kitchen::Context& kitchen, const Board::Context& board,
                 std::shared_ptr<const Blueprint> orderPicture, std::function<void()> toFirstDay);

private:
  CoinPile coins_;
  Shop shop_;
  Board board_;
  Tutorial tutorial_;
};

}  // namespace traybien
