#pragma once

#include "kitchen/dispenser.h"
#include "kitchen/tray.h"
#include "kitchen/upgrades.h"

namespace traybien {

/// What sets the coffee machine and the juice machine apart.
struct MachineLayout {
  Item drink;
  std::string_view plainCup;
  std::string_view fastCup;
  Product upgrade;
};

inline constexpr MachineLayout coffeeMachine{Item::cafea1, "cafea1", "cafea1upp", Product::fastCoffee};
inline constexpr MachineLayout juiceMachine{Item::suc1, "suc1", "suc1upp", Product::fastJuice};

/// Fills one cup at a time, which then waits in the machine, across days if need be, until a tray takes it.
class DrinkMachine {
public:
  /// `hasCup` outlives the screen.
  DrinkMachine(const MachineLayout& layout, bool& hasCup, Dispenser& dispenser, Tray& tray, Scene& scene,
               const Progress& progress, Sounds& sounds);

  /// Drinks: sets the machine going for a day, or after its upgrade. A cup left in it is ready at once.
  void bauturi();
  /// Starts a cup, if the machine is idle.
  void brew();
  /// The day is ending: it starts no more cups, and a plain one no longer hands its cup over.
  void close() { open_ = false; }
  /// The board opens: a plain machine finishes its cup in silence.
  void halt() { chimes_ = upgraded(); }
  void tick();

private:
  bool upgraded() const { return bought(progress_, layout_.upgrade); }
  Clip& showCup();
  /// The cup's place is pressed. While no cup stands there, it is just more of the machine.
  void pressCup();

  const MachineLayout& layout_;
  bool& hasCup_;
  Dispenser& dispenser_;
  Tray& tray_;
  const Progress& progress_;
  Sounds& sounds_;
  Clip& plainCup_;
  Clip& fastCup_;
  Clip* cup_ = &plainCup_;  ///< the one of the two that is in use
  bool open_ = false;
  bool chimes_ = false;
};

}  // namespace traybien
