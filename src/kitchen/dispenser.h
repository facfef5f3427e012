#pragma once

#include <functional>

#include "kitchen/goods.h"
#include "kitchen/till.h"
#include "shell/sounds.h"

namespace traybien {

/// One dispenser and its stock. A press takes a portion if one is wanted, or pays for a refill when it is
/// empty. Its clip has a frame for each count, from full down to empty, and then one for the refill.
class Dispenser {
public:
  /// `count` outlives the screen. `pressed` is asked to call take() if it has a use for a portion.
  Dispenser(const Goods& goods, int& count, Scene& scene, Till& till, Progress& progress, Sounds& sounds,
            std::function<void()> pressed);

  /// Takes over the stored count, if there is one, and shows it.
  void load();
  void press();
  void take();
  /// A dispenser ignores presses while it refills, unless the tray comes to need it anew in that time.
  void wake() { asleep_ = false; }
  /// Leaves a running refill unfinished until the next load().
  void halt() { refilling_ = nullptr; }
  void tick();

private:
  /// Count: shows and stores it.
  void numar();
  void restock();

  const Goods& goods_;
  int& count_;
  Clip& clip_;
  Clip& popUp_;
  Till& till_;
  Progress& progress_;
  Sounds& sounds_;
  std::function<void()> pressed_;
  const Clip* refilling_ = nullptr;  ///< the refill's animation, while it runs
  bool asleep_ = false;
};

}  // namespace traybien
