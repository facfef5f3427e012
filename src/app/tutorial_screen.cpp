/*
 * Wires the tutorial to the kitchen's coins, the shop and the board: the tutorial drops the coins,
 * and they report back when they are tapped and when they are cashed.
 */
#include "app/tutorial_screen.h"

#include "kitchen/wall_clock.h"

namespace traybien {

// The coins' callbacks use tutorial_, which is built last because it needs the board. That works
// as they run only after a tap, not during construction.
TutorialScreen::TutorialScreen(const Kitchen::Context& kitchen, const Board::Context& board,
                               std::shared_ptr<const Blueprint> orderPicture,
                               std::function<void()> toFirstDay)
    : coins_(kitchen.stage.screen(), kitchen.sounds,
             {.lastFlight = 0.2,
              .tapped = [this] { tutorial_.coinsTapped(); },
              .cashed = [this] { tutorial_.money2(); }}),
      shop_(kitchen.stage.screen(), kitchen.progress, kitchen.leftovers, [](Product /*installedOnDay1*/) {}),
      board_(tutorialBoard, board, [this] { shop_.magazin(0); }),
      tutorial_(
          kitchen.stage, kitchen.progress, kitchen.sounds, board_, [this] { coins_.drop(); },
          std::move(toFirstDay)) {
  Scene& scene = kitchen.stage.screen();
  scene["mancare"].add(std::move(orderPicture));
  // The clock is started by hand here, as this screen has no Kitchen.
  ceas(scene, kitchen.clock);
}

}  // namespace traybien
