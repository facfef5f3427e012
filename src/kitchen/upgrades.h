#pragma once

#include "kitchen/leftovers.h"
#include "runtime/scene.h"
#include "shell/progress.h"

namespace traybien {

/// The shop's products, by their numbers.
enum class Product {
  fruityJuicer = 1,
  deluxeJuicer,
  fastCoffee,
  fastJuice,
  condimentBar,
  donuts2,
  donuts3,
  donuts1,
};

inline bool bought(const Progress& progress, Product product) {
  return progress.ptprodus(static_cast<int>(product));
}

/// Gives the kitchen the looks and the donut dispensers that have been bought.
void showUpgrades(Scene& scene, const Progress& progress, const Leftovers& leftovers);

}  // namespace traybien
