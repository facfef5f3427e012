/*
 * Runs one day after another on the kitchen scene. startGameplay1() readies the shop and the
 * kitchen, the kitchen calls endDay(), and the board then leads on to the next day or takes back
 * the earnings and replays this one.
 */
#include "app/day_screen.h"

#include "results/evaluation.h"

namespace traybien {

DayScreen::DayScreen(int ziua, const Kitchen::Context& kitchen, const Board::Context& board,
                     Promotions& promotions, std::shared_ptr<const Blueprint> orderBubbles)
    : scene_(kitchen.stage.screen()),
      progress_(kitchen.progress),
      promotions_(promotions),
      kitchen_(kitchen, std::move(orderBubbles), [this] { endDay(); }),
      shop_(scene_, progress_, kitchen.leftovers, [this](Product product) { kitchen_.install(product); }),
      board_(dayBoard, board, [this] { shop_.magazin(ziua_); }) {
  board_.offerReplay([this] { takeBackEarnings(); }, [this] { startGameplay1(ziua_); });
  startGameplay1(ziua);
}

void DayScreen::startGameplay1(int ziua) {
  // Set first, because the board's shop callback, endDay() and the replay all read ziua_ rather
  // than an argument.
  ziua_ = ziua;
  promotions_.requestInterstitial();
  shop_.magazin(ziua);
  kitchen_.startDay(ziua);
}

void DayScreen::endDay() {
  board_.tabla(ziua_, kitchen_.score(), [this] {
    score2_ = premiu(ziua_, kitchen_.closeTill(), board_, progress_, [this] { startGameplay1(ziua_ + 1); });
  });
}

void DayScreen::takeBackEarnings() {
  // The load comes before the subtraction, so that the earnings come off the loaded total: 120
  // banked out of 500 leaves 380.
  progress_.loadData();
  progress_.addToTotal(-score2_);
  scene_["totalscoreText"].setNumber(progress_.totalScore());
}

}  // namespace traybien
