#pragma once

#include <array>
#include <string_view>

#include "menus/item.h"

namespace traybien {

/// What sets one of the fifteen dispensers apart from the others.
struct Goods {
  Item item;
  std::string_view clip;
  std::string_view key;    ///< the end of its stock's key in the store
  std::string_view popUp;  ///< the clip that shows the price of a refill
  int full;                ///< portions
  int price;               ///< of a refill
};

inline constexpr auto allGoods = std::to_array<Goods>({
    {Item::carnat1, "carnati", "carnati", "minus2carnati", 8, 2},
    {Item::chifla, "chifla", "chifle", "minus2", 8, 2},
    {Item::bagheta, "bagheta", "baghete", "minus2", 8, 2},
    {Item::carne, "carne", "carne", "minus2carne", 8, 2},
    {Item::branza, "branza", "branza", "minus2branza", 8, 2},
    {Item::rosii, "rosii", "rosii", "minus1rosii", 8, 1},
    {Item::ceapa, "ceapa", "ceapa", "minus1ceapa", 8, 1},
    {Item::castraveti, "castraveti", "castraveti", "minus1castraveti", 8, 1},
    {Item::salata, "salata", "salata", "minus1salata", 8, 1},
    {Item::cartofi, "cartofi", "cartofi", "minus2cartofi", 8, 2},
    {Item::suc1, "suc", "suc", "minus2suc", 8, 2},
    {Item::cafea1, "cafea", "cafea", "minus2cafea", 8, 2},
    {Item::gogosi1, "gogosi1", "gogosi1", "minus2gogoasa1", 5, 2},
    {Item::gogosi2, "gogosi2", "gogosi2", "minus2gogoasa2", 5, 2},
    {Item::gogosi3, "gogosi3", "gogosi3", "minus2gogoasa3", 5, 2},
});

}  // namespace traybien
