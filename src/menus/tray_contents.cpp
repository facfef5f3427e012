/*
 * Decides what a tray accepts, first by kinds that exclude each other, then by the bread needed
 * and the number already there.
 */
#include "menus/tray_contents.h"

#include <algorithm>
#include <array>

namespace traybien {

int TrayContents::count(Item item) const { return static_cast<int>(std::ranges::count(items_, item)); }

bool TrayContents::accepts(Item item) const {
  for (const auto sameKind : {isBread, isDrink, isDonut}) {
    if (sameKind(item)) {
      return std::ranges::none_of(items_, sameKind);
    }
  }
  const bool hasItsBread = isLayer(item) ? has(Item::chifla) : !isHotDogPart(item) || has(Item::bagheta);
  return hasItsBread && count(item) < (isVegetable(item) ? 3 : 1);
}

int restHeight(Item layer) {
  // Follows the order of the layers in Item, so the two must change together.
  constexpr std::array<int, layerKinds> heights{229, 227, 223, 221, 221, 215, 210, 205};
  return heights.at(indexOf(layer));
}

}  // namespace traybien
