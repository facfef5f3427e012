#include "results/evaluation.h"

#include "results/thresholds.h"

namespace traybien {

Coins premiu(int ziua, Coins score, Board& board, Progress& progress, std::function<void()> nextDay) {
  // Coins that were cashed while the board was growing count too.
  board.showScore(score);

  const std::optional<int> stars = rating(ziua, score);
  if (stars && *stars > 0) {
    board.offerNext(std::move(nextDay));
    progress.setNrzile(ziua);
    progress.addToTotal(score);
    progress.setLevel(ziua, *stars);
    board.showTotal();
    board.praise(*stars);
    return score;
  }

  if (stars) {
    board.console();
  } else {
    board.leaveUnrated();
  }
  if (ziua == 1) {
    // A first attempt leaves a total in the store, if only one of 0.
    progress.loadData();
    progress.addToTotal(0);
  }
  return 0;
}

}  // namespace traybien
