#pragma once

#include <optional>
#include <vector>

#include "menus/item.h"

namespace traybien {

/// Menus are numbered from 1 to this.
inline constexpr int menuCount = 156;

/// What a customer can order. The order bubbles and the recognition rules are both derived from this.
struct Menu {
  std::vector<Item> layers{};  ///< the burger from bottom to top; empty if there is none
  bool hotDog = false;
  bool fries = false;
  std::optional<Item> drink{};
  std::optional<Item> donut{};

  /// Fries, drink and donut, as far as it has them.
  std::vector<Item> sides() const;
  /// All of it, bread included, in an order in which it can be put on a tray.
  std::vector<Item> items() const;
};

const Menu& menuNumbered(int number);

/// The numbers of the menus that customers order on a day, in ascending order.
std::vector<int> orderPool(int ziua);

}  // namespace traybien
