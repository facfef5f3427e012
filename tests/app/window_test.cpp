/*
 * Plays one serve in a real window with the mouse alone. A rehearsal on the windowless Player
 * supplies the coordinates, the game's log tells what was ordered, and the saves on disk show that
 * the coins were cashed.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "kitchen/goods.h"
#include "kitchen/order_bubbles.h"
#include "menus/catalogue.h"
#include "support/cook.h"
#include "support/game_window.h"

namespace traybien {
namespace {

using testing::Contains;
using testing::Pair;
using testing::PrintToString;
using testing::StartsWith;

// An order shows in the log as a line that equals its menu's id for place 1; as long as there is
// none, the answer is nullopt.
std::optional<int> orderAtPlace1(const std::vector<std::string>& log) {
  for (int menu = 1; menu <= menuCount; ++menu) {
    if (std::ranges::count(log, menuId(menu, 1)) > 0) {
      return menu;
    }
  }
  return std::nullopt;
}

TEST(RealWindow, TheMouseServesACustomerAndCashesTheCoins) {
  // The window cannot be asked where things are, so a rehearsal without one finds that out.
  Player rehearsal(Saves::before(1));
  rehearsal.openMap();
  const Point day1 = rehearsal.centre("meniuintreg.lvl1");
  rehearsal.startDay(1);
  rehearsal.waitUntil([&] { return rehearsal.order(1).has_value(); });
  // Taken before the rehearsal serves, because the real mouse needs the places as they are at that
  // moment.
  const Point handle = rehearsal.centre("element");
  const Point customer = rehearsal.centre("client1");
  Cook(rehearsal).serve(1);
  rehearsal.wait(15);
  const Point coins = rehearsal.centre("banuti5");

  const VirtualDesktop desktop;
  const TempFolder saves;
  // Day 7's button lies under Play, and would take the second press of the double click.
  Saves::before(7).write(saves.path());
  GameWindow game(desktop, {TRAYBIEN_PROGRAM, "--save-dir", saves.path()});
  ASSERT_TRUE(game.openMap()) << PrintToString(game.log());
  game.click(day1);
  std::optional<int> menu;
  ASSERT_TRUE(eventually([&] { return (menu = orderAtPlace1(game.log())).has_value(); }))
      << PrintToString(game.log());

  // The real order need not be the rehearsed one, so the items come from the log and only the
  // places are reused.
  game.click(rehearsal.centre("tava1"));
  for (const Item item : menuNumbered(menu.value_or(0)).items()) {
    game.click(rehearsal.centre(std::ranges::find(allGoods, item, &Goods::item)->clip));
  }
  game.drag(handle, customer);
  // When the coins can be tapped is not known here, so the click is repeated until the score of 5
  // is on disk.
  EXPECT_TRUE(eventually([&] {
    game.click(coins);
    return Saves::read(saves.path()).zafrin2["valoarescore"] == 5;
  })) << PrintToString(game.log());

  EXPECT_EQ(game.quit(), 0) << PrintToString(game.log());
  EXPECT_THAT(Saves::read(saves.path()).zafrin2, Contains(Pair("numaratoarechifle", 7)));
  EXPECT_THAT(Saves::read(saves.path()).zafrin2, Contains(Pair("nrzile", 1)));
  EXPECT_THAT(game.log(), Contains(StartsWith("no sound device")));
}

}  // namespace
}  // namespace traybien
