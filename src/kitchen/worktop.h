#pragma once

#include <map>

#include "kitchen/bread_selector.h"
#include "kitchen/dispenser.h"
#include "kitchen/drink_machine.h"
#include "kitchen/leftovers.h"
#include "kitchen/tray.h"

namespace traybien {

/// Everything that the player presses to build an order: the stack of trays, the dispensers, the bread
/// selectors, the sauce bottles and the drink machines.
class Worktop {
public:
  Worktop(Scene& scene, Tray& tray, Till& till, Leftovers& leftovers, Progress& progress, Sounds& sounds);

  /// Stocks and opens everything for a day.
  void open();
  /// The last customer has gone: no more trays, and nothing more goes on one but bread.
  void close();
  /// The board opens: refills stop where they are, bar the donuts'.
  void halt();
  /// Drinks: sets both machines going.
  void bauturi();
  void tick();

private:
  std::map<Item, Dispenser> makeDispensers(Scene& scene, Till& till, Leftovers& leftovers, Progress& progress,
                                           Sounds& sounds);
  /// The stack of trays is pressed.
  void tava1Btn();
  /// An item's dispenser or bottle is pressed.
  void serve(Item item);
  /// Wakes the dispensers of the items that `change` makes room for on the tray.
  void wakeAfter(const std::function<void()>& change);

  Tray& tray_;
  std::map<Item, Dispenser> dispensers_;
  BreadSelector bread_;
  DrinkMachine coffee_;
  DrinkMachine juice_;
  bool open_ = false;
};

}  // namespace traybien
