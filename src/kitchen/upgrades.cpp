/*
 * Brings the kitchen's clips in line with what has been bought. It sets states and toggles
 * nothing, so it can run at the start of a day and again after a purchase.
 */
#include "kitchen/upgrades.h"

namespace traybien {

void showUpgrades(Scene& scene, const Progress& progress, const Leftovers& leftovers) {
  const auto has = [&progress](Product product) { return bought(progress, product); };

  Clip& aparatsuc = scene["aparatsuc"];  // the juice machine
  // The fruity look wins when it is the sole juicer or was bought last. With neither juicer the
  // clip keeps the frame it has.
  if (has(Product::fruityJuicer) && (leftovers.fruityLookLast || !has(Product::deluxeJuicer))) {
    aparatsuc.stopAt(2);
  } else if (has(Product::deluxeJuicer)) {
    aparatsuc.stopAt(3);
  }
  scene["turbocafea"].setVisible(has(Product::fastCoffee));
  scene["turbosuc"].setVisible(has(Product::fastJuice));

  if (has(Product::condimentBar)) {
    scene["tubmustar"].moveTo({24, 396});
    scene["tubketchup"].moveTo({80, 398});
    scene["masa"].stopAt(2);               // the table
    scene["servetele"].setVisible(false);  // the napkins
    scene["sticle"].setVisible(true);      // the bottles
  }

  scene["gogosi1"].setVisible(has(Product::donuts1));
  scene["gogosi2"].setVisible(has(Product::donuts2));
  scene["gogosi3"].setVisible(has(Product::donuts3));
}

}  // namespace traybien
