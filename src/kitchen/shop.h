#pragma once

#include <functional>

#include "kitchen/upgrades.h"

namespace traybien {

/// The eight price tags in the shop window: what can be bought, and the buying.
class Shop {
public:
  Shop(Scene& scene, Progress& progress, Leftovers& leftovers, std::function<void(Product)> sold);

  /// Shop: sets every tag's look, and arms those that can be bought on this day with the present total.
  void magazin(int ziua);

private:
  /// A press on a product's tag.
  void produsBtn(Product product, Coins price);

  Clip& window_;
  Progress& progress_;
  Leftovers& leftovers_;
  std::function<void(Product)> sold_;
};

}  // namespace traybien
