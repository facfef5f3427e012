/*
 * Checks the catalogue of menus and the recognition that turns a tray into a menu number. Items
 * are compared as ordered lists, since the sequence in which they were laid matters. The number of
 * orders and of recognition rules depends on the day, so most cases carry a day with them. The
 * helper named() lays the items one by one and asks creatia for the number, which is empty when
 * nothing matches.
 */
#include <gmock/gmock.h>

#include <set>

#include "menus/catalogue.h"
#include "menus/recognition.h"

namespace traybien {
namespace {

using enum Item;
using Items = std::vector<Item>;

std::optional<int> named(const Items& items, int day) {
  TrayContents tray;
  for (const Item item : items) {
    tray.add(item);
  }
  return creatia(tray, day);
}

TEST(Catalogue, HoldsDistinctMenusUnderTheirNumbers) {
  const std::vector<std::pair<int, Items>> cases{
      {1, {bagheta, carnat1, ketchup1, mustar1}},
      {2, {chifla, branza, carne}},
      {10, {chifla, branza, carne, rosii, castraveti, cafea1}},
      {25, {bagheta, carnat1, ketchup1, mustar1, cartofi, suc1}},
      {43, {chifla, ketchup2, branza, carne, rosii, suc1}},
      {87, {chifla, branza, carne, mustar2, cartofi, cafea1}},
      {92, {chifla, branza, carne, mustar2, cartofi, suc1}},
      {126, {chifla, ketchup2, branza, carne, mustar2, rosii, castraveti, ceapa, salata, cartofi, cafea1}},
      {138, {cartofi, gogosi2}},
      {151, {bagheta, carnat1, ketchup1, mustar1, cafea1, gogosi3}},
      {155, {bagheta, carnat1, ketchup1, mustar1, cartofi, suc1, gogosi1}},
      {156, {cafea1, gogosi1}},
  };
  for (const auto& [number, items] : cases) {
    EXPECT_EQ(menuNumbered(number).items(), items) << number;
  }
  // Duplicate lists collapse in the set, so a size of 156 proves that no two menus are the same.
  std::set<Items> distinct;
  for (int number = 1; number <= menuCount; ++number) {
    distinct.insert(menuNumbered(number).items());
  }
  EXPECT_EQ(distinct.size(), 156);
}

TEST(Catalogue, PoolsAndRulesGrowWithTheDays) {
  // Days are chosen on both sides of each step. The rules can grow before the orders do: on day 3
  // they go from 6 to 28 and on day 11 from 61 to 236, while the pool stays at 3 and at 30.
  const std::vector<std::array<std::size_t, 3>> dayPoolRules{
      {1, 3, 6},    {2, 3, 6},     {3, 3, 28},     {4, 3, 28},     {5, 9, 61},     {7, 9, 61},    {8, 30, 61},
      {10, 30, 61}, {11, 30, 236}, {12, 126, 236}, {30, 126, 236}, {31, 156, 236}, {55, 156, 236}};
  for (const auto& [day, pool, rules] : dayPoolRules) {
    EXPECT_EQ(orderPool(static_cast<int>(day)).size(), pool) << day;
    EXPECT_EQ(recognitionRules(static_cast<int>(day)).size(), rules) << day;
  }
}

TEST(Recognition, NamesEveryOrderOnItsDayWithTheSidesFirstOrLast) {
  for (int day = 1; day <= 31; ++day) {
    for (const int number : orderPool(day)) {
      Items items = menuNumbered(number).items();
      EXPECT_EQ(named(items, day), number) << "day " << day;
      // Moves the sides from the end to the front and keeps their order: with one side, {chifla,
      // branza, carne, cafea1} becomes {cafea1, chifla, branza, carne}. A menu without sides is
      // left as it is.
      std::ranges::rotate(items, items.end() - std::ssize(menuNumbered(number).sides()));
      EXPECT_EQ(named(items, day), number) << "day " << day << ", sides first";
    }
  }
}

TEST(Recognition, KeepsItsStrictnessAndItsLeniencies) {
  struct Case {
    int day;
    Items items;
    std::optional<int> menu;
  };
  // The same tray with coffee is unknown on day 2 and is menu 8 on day 3, because more rules
  // apply. A doubled rosii is refused on its own but accepted when cafea1 was laid first, and
  // ketchup2 laid after branza is overlooked. With cafea1 first, a donut at the end is overlooked
  // too, giving 8 again.
  const std::vector<Case> cases{
      {1, {}, {}},
      {1, {chifla}, {}},
      {1, {chifla, carne, branza}, {}},
      {2, {chifla, branza, carne, cafea1}, {}},
      {3, {chifla, branza, carne, cafea1}, 8},
      {5, {chifla, branza, carne, rosii, rosii}, {}},
      {5, {cafea1, chifla, branza, carne, rosii, rosii}, 9},
      {12, {chifla, branza, ketchup2, carne}, 2},
      {12, {chifla, ketchup2, branza, carne, rosii, mustar2}, 98},
      {12, {bagheta, carnat1, ketchup1}, {}},
      {31, {gogosi1, suc1, cartofi}, 129},
      {31, {chifla, branza, carne, gogosi1}, 127},
      {31, {cafea1, chifla, branza, carne, gogosi1}, 8},
      {31, {gogosi2, chifla}, 135},
  };
  for (const Case& one : cases) {
    EXPECT_EQ(named(one.items, one.day), one.menu) << "case " << &one - cases.data();
  }
}

}  // namespace
}  // namespace traybien
