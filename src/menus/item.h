#pragma once

#include <cstddef>

namespace traybien {

/// Everything that can lie on a tray.
enum class Item {
  // The burger's layers, in the order in which a menu stacks them.
  ketchup2,    ///< ketchup on the bun
  branza,      ///< cheese
  carne,       ///< meat patty
  mustar2,     ///< mustard on the bun
  rosii,       ///< tomato
  castraveti,  ///< pickles
  ceapa,       ///< onion
  salata,      ///< lettuce

  chifla,    ///< bun
  bagheta,   ///< hot-dog roll
  carnat1,   ///< sausage
  ketchup1,  ///< ketchup on the hot dog
  mustar1,   ///< mustard on the hot dog
  cartofi,   ///< fries
  suc1,      ///< a cup of juice
  cafea1,    ///< a cup of coffee
  gogosi1,   ///< the three donuts
  gogosi2,
  gogosi3,
};

constexpr std::size_t indexOf(Item item) { return static_cast<std::size_t>(item); }

inline constexpr std::size_t layerKinds = indexOf(Item::salata) + 1;
inline constexpr std::size_t itemKinds = indexOf(Item::gogosi3) + 1;

constexpr bool isLayer(Item item) { return item <= Item::salata; }
constexpr bool isVegetable(Item item) { return item >= Item::rosii && item <= Item::salata; }
constexpr bool isBread(Item item) { return item == Item::chifla || item == Item::bagheta; }
constexpr bool isHotDogPart(Item item) { return item >= Item::carnat1 && item <= Item::mustar1; }
constexpr bool isDrink(Item item) { return item == Item::suc1 || item == Item::cafea1; }
constexpr bool isDonut(Item item) { return item >= Item::gogosi1; }

}  // namespace traybien
