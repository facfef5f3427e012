#pragma once

#include <functional>
#include <list>

#include "kitchen/coin_pile.h"
#include "kitchen/counter_place.h"
#include "kitchen/worktop.h"
#include "runtime/clock.h"
#include "runtime/stage.h"

namespace traybien {

/// A visit to the kitchen screen: one day after another, each from its setup until its last customer has
/// gone. It joins the worktop, the tray, the counter and the till.
class Kitchen {
public:
  struct Context {
    Stage& stage;
    Leftovers& leftovers;
    Progress& progress;
    Sounds& sounds;
    Random& random;
    const Clock& clock;
    Log& log;
  };

  Kitchen(const Context& context, std::shared_ptr<const Blueprint> orderBubbles,
          std::function<void()> dayOver);

  /// Sets a day up, whatever the one before has left, and sets it going.
  void startDay(int ziua);
  Coins score() const { return till_.score(); }
  /// The day is being rated: gives its final score.
  Coins closeTill();
  /// Puts a new purchase to work.
  void install(Product product);

private:
  void tick();
  /// Tray let go: on a customer, on the bin, or nowhere.
  void tavaLasat();
  /// Day done: a second of the wait between the last customer and the board has passed.
  void lvlgataTimer(int seconds);

  Context context_;
  Scene& scene_;
  std::function<void()> dayOver_;
  Till till_;
  Tray tray_;
  Worktop worktop_;
  CoinPile coins_;
  Quota quota_;
  std::list<CounterPlace> places_;
  Timer& lvlgata_;  ///< day done: the wait before the board
  int ziua_ = 0;    ///< the day
  bool serving_ = false;
};

}  // namespace traybien
