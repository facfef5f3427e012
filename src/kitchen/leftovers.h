#pragma once

#include <map>

#include "menus/item.h"

namespace traybien {

/// What the kitchen keeps from one visit to the next, for as long as the game runs.
struct Leftovers {
  std::map<Item, int> stock;    ///< a dispenser that is not in here yet is full
  bool ptcafea = false;         ///< a cup stands in the coffee machine
  bool ptsuc = false;           ///< a cup stands in the juice machine
  bool handleArmed = false;     ///< a customer has reached place 1, so the tray can be dragged
  bool fruityLookLast = false;  ///< of the juice machine's two looks, the cheaper was bought last
};

}  // namespace traybien
