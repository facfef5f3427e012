/*
 * Builds the table of menus from a few patterns and tells which of them are ordered on a day. A
 * menu's number is its place in the table plus one, so the order of the loops and lists in
 * allMenus() decides what each number means. The ranges in orderPool() rely on that numbering.
 */
#include "menus/catalogue.h"

#include <array>
#include <climits>

namespace traybien {
namespace {

using enum Item;

struct Extras {
  bool fries;
  std::optional<Item> drink;
};

constexpr Extras alone{false, std::nullopt};
constexpr Extras coffee{false, cafea1};
constexpr Extras juice{false, suc1};
constexpr Extras fries{true, std::nullopt};
constexpr Extras friesAndJuice{true, suc1};
constexpr Extras friesAndCoffee{true, cafea1};

constexpr std::array vegetables{rosii, castraveti, ceapa, salata};

Menu hotDog(const Extras& extras) { return {.hotDog = true, .fries = extras.fries, .drink = extras.drink}; }

/// Adds the five burgers on one base: with no vegetables, then with one more each time.
void addBurgers(std::vector<Menu>& menus, std::vector<Item> base, const Extras& extras) {
  Menu burger{.layers = std::move(base), .fries = extras.fries, .drink = extras.drink};
  menus.push_back(burger);
  // Each push copies the burger as it stands: the second has rosii, the third castraveti as well,
  // and the fifth all four vegetables.
  for (const Item vegetable : vegetables) {
    burger.layers.push_back(vegetable);
    menus.push_back(burger);
  }
}

void addDonutMenus(std::vector<Menu>& menus) {
  struct Row {
    bool hotDog;
    Extras extras;
    std::array<std::size_t, 3> numbers;  ///< with donut 1, 2 and 3
  };
  // These numbers follow no simple order, so they are written out; together they fill 127 to 156,
  // each once. A hot dog with juice and gogosi2, for instance, is 140.
  constexpr std::array<Row, 10> rows{{
      {false, alone, {127, 135, 145}},
      {false, juice, {128, 136, 146}},
      {false, coffee, {156, 137, 147}},
      {false, fries, {129, 138, 148}},
      {true, alone, {130, 139, 149}},
      {true, juice, {131, 140, 150}},
      {true, coffee, {132, 141, 151}},
      {true, fries, {133, 142, 152}},
      {true, friesAndJuice, {155, 143, 153}},
      {true, friesAndCoffee, {134, 144, 154}},
  }};
  constexpr std::array donuts{gogosi1, gogosi2, gogosi3};
  // Makes the empty places that the rows then fill by number, so the 126 menus without donuts must
  // already be in the table.
  menus.resize(menuCount);
  for (const Row& row : rows) {
    for (std::size_t kind = 0; kind < donuts.size(); ++kind) {
      menus.at(row.numbers.at(kind) - 1) = {.hotDog = row.hotDog,
                                            .fries = row.extras.fries,
                                            .drink = row.extras.drink,
                                            .donut = donuts.at(kind)};
    }
  }
}

std::vector<Menu> allMenus() {
  std::vector<Menu> menus;
  // Each round adds one hot dog and five burgers, giving 1 to 36: menu 1 is the hot dog alone, 7
  // the one with coffee.
  for (const Extras& extras : {alone, coffee, juice, fries, friesAndJuice, friesAndCoffee}) {
    menus.push_back(hotDog(extras));
    addBurgers(menus, {branza, carne}, extras);
  }
  const std::array<std::vector<Item>, 3> saucedBases{
      {{ketchup2, branza, carne}, {branza, carne, mustar2}, {ketchup2, branza, carne, mustar2}}};
  for (const auto& base : saucedBases) {
    // Juice comes before coffee here, unlike in the loop above. Three bases with six sets of
    // extras and five burgers each give 37 to 126.
    for (const Extras& extras : {alone, juice, coffee, fries, friesAndJuice, friesAndCoffee}) {
      addBurgers(menus, base, extras);
    }
  }
  // The one break in the scheme.
  std::swap(menus.at(87 - 1), menus.at(92 - 1));
  addDonutMenus(menus);
  return menus;
}

}  // namespace

std::vector<Item> Menu::sides() const {
  std::vector<Item> all;
  for (const auto side : {fries ? std::optional(cartofi) : std::nullopt, drink, donut}) {
    if (side) {
      all.push_back(*side);
    }
  }
  return all;
}

std::vector<Item> Menu::items() const {
  std::vector<Item> all;
  if (hotDog) {
    all = std::vector{bagheta, carnat1, ketchup1, mustar1};
  } else if (!layers.empty()) {
    all = layers;
    // The bun goes first because a tray accepts no burger layer without it.
    all.insert(all.begin(), chifla);
  }
  for (const Item side : sides()) {
    all.push_back(side);
  }
  return all;
}

// The table is built at the first call and kept, so the reference stays valid. A number outside 1
// to 156 makes at() throw, 0 included, as it wraps to a huge index.
const Menu& menuNumbered(int number) {
  static const std::vector<Menu> menus = allMenus();
  return menus.at(static_cast<std::size_t>(number - 1));
}

std::vector<int> orderPool(int ziua) {
  struct Band {
    int lastDay;
    std::vector<std::pair<int, int>> ranges;
  };
  static const std::array<Band, 5> bands{{
      {4, {{2, 4}}},
      {7, {{2, 4}, {8, 10}, {14, 16}}},
      {11, {{2, 6}, {8, 12}, {14, 18}, {20, 24}, {26, 30}, {32, 36}}},
      {30, {{1, 126}}},
      {INT_MAX, {{1, menuCount}}},
  }};
  // Takes the first band that reaches the day; the last one ends at INT_MAX, so the search always
  // stops. Day 5 passes 4 and lands in the second band, which gives 2 to 4, 8 to 10 and 14 to 16.
  const auto* band = bands.begin();
  while (ziua > band->lastDay) {
    ++band;
  }
  std::vector<int> pool;
  for (const auto& [first, last] : band->ranges) {
    for (int number = first; number <= last; ++number) {
      pool.push_back(number);
    }
  }
  return pool;
}

}  // namespace traybien
