/*
 * Follows trays from the worktop to a customer, the bin or back to their resting place, and checks
 * orders, coins, sounds and clip positions on the way. One parameterised test serves the whole
 * pool of day 31, the Serving fixture begins with a known order already waiting, and the Drop
 * tests sweep grips and release points. A Cook works through the same Player that the test reads,
 * so both act on one game. Sounds pile up until events() is called, so tests call it beforehand
 * where older sounds would blur the result.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "menus/catalogue.h"
#include "support/cook.h"

namespace traybien {
namespace {

using enum Item;
using testing::Contains;
using testing::StartsWith;

class EveryMenu : public testing::TestWithParam<int> {};

TEST_P(EveryMenu, IsBuiltServedAndPaid) {
  Player player(Saves::before(31, true));
  Cook cook(player, GetParam());
  std::set<int> unpaid;
  std::ranges::copy(orderPool(31), std::inserter(unpaid, unpaid.end()));

  player.startDay(31);
  // Each pass is one day, rigged with the menus still unpaid. The limit of 20 days ends the loop
  // if some menu is never paid, and the final check then shows which are left.
  for (int day = 0; !unpaid.empty() && day < 20; ++day) {
    player.rigOrders(31, {unpaid.begin(), unpaid.end()});
    // Only those who have just ordered, so that nobody leaves half way through.
    std::optional<int> place;
    // Sets place as a side effect: to the first customer with an order and a bar below frame 200,
    // or to empty when the board is up. The empty value is what ends the serving loop.
    const auto freshOrder = [&] {
      for (place = 1; *place <= 3; ++*place) {
        if (player.order(*place) && player.frame("bara" + std::to_string(*place)) < 200) {
          return true;
        }
      }
      place.reset();
      return player.shown("tablita2");
    };
    for (player.waitUntil(freshOrder); place; player.waitUntil(freshOrder)) {
      const int menu = player.order(*place).value_or(0);
      // Refills are taken off the score, so the cook's spending is added back to isolate the
      // payment. With a score of 20 and 4 spent the sum is 24, and it must become 29 even if
      // serving this tray needs another refill.
      const int before = std::stoi(player.text("scoreText")) + cook.spent();
      cook.serve(*place);
      cook.collect();
      ASSERT_EQ(std::stoi(player.text("scoreText")) + cook.spent(), before + 5) << "menu " << menu;
      // A menu may be ordered twice in one day; erasing a number that is already gone from the set
      // does nothing.
      unpaid.erase(menu);
    }
    player.waitForBoard();
    player.tap("tablita2.butonreplaytablita");
    player.wait(12);
  }
  EXPECT_THAT(unpaid, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(TicksBetweenPresses, EveryMenu, testing::Values(1, 8));

/// Day 12, with a customer at place 1 who wants cheese, meat and tomato.
class Serving : public testing::Test {
protected:
  Serving() {
    player.rigOrders(12, {3, 3, 3, 3});
    player.startDay(12);
    cook.waitForOrder();
    // Throws away the sounds made so far, so that each test hears only what it causes itself.
    player.events();
  }

  // Must stay above cook, because members are initialised in this order and cook is built on
  // player.
  Player player{Saves::before(12)};
  Cook cook{player};
  const std::vector<Item> rightTray{chifla, branza, carne, rosii};
};

TEST_F(Serving, CoinsPileUpAndCountOnlyWhenTapped) {
  cook.serve(1);
  EXPECT_THAT(player.events().sounds, testing::IsSupersetOf({StartsWith("cadSnd"), StartsWith("bucuros_")}));
  EXPECT_GT(player.frame("client1.om.in1"), 4);
  EXPECT_FALSE(player.shown("tava2"));
  cook.serve(cook.waitForOrder());
  player.wait(15);
  EXPECT_EQ(player.text("scoreText"), "0");

  player.tap("banuti5");
  // One tap collects both trays, 2 x 5 = 10, and the score shows it 18 ticks later.
  EXPECT_EQ(player.waitUntil([&] { return player.text("scoreText") == "10"; }), 18);
  EXPECT_EQ(player.saved().zafrin2["valoarescore"], 10);
}

TEST_F(Serving, AServedCustomerLosesNoMorePatience) {
  cook.build(rightTray);
  // By the timing of day 1 a bar runs out 510 ticks after it appears. Frame 500 is shortly before
  // that, so the 15 ticks waited below would bring the nervous sound if patience still ran.
  player.waitUntil([&] { return player.frame("bara1") == 500; });
  cook.handTo(1);
  player.wait(15);
  EXPECT_THAT(player.events().sounds, testing::Not(Contains(StartsWith("nervos_"))));
  EXPECT_GT(player.frame("client1.om.in1"), 4);
}

TEST_F(Serving, AWrongOrEmptyTraySendsTheCustomerOffAngryAndUnpaid) {
  // The first tray has the right items with carne and branza swapped, which shows that the order
  // of the layers counts. The second is handed over with nothing on it.
  for (const std::vector<Item>& items : {std::vector{chifla, carne, branza, rosii}, std::vector<Item>{}}) {
    const int place = cook.waitForOrder();
    cook.build(items);
    cook.handTo(place);
    EXPECT_EQ(player.frame("client" + std::to_string(place) + ".om.in1"), 3);
    EXPECT_FALSE(player.order(place));
    player.wait(20);
    EXPECT_FALSE(player.shown("banuti5"));
    EXPECT_FALSE(player.shown("tava2"));
  }
}

TEST_F(Serving, TheBinTakesTheTrayAndTheStockStaysUsed) {
  cook.build(rightTray);
  player.dragTrayTo(player.centre("gunoi"));
  EXPECT_THAT(player.events().sounds, Contains("gunoiSnd"));
  EXPECT_FALSE(player.shown("ch1"));
  // Frame 1 is a full dispenser, so frame 2 means that the one portion used has not come back.
  EXPECT_EQ(player.frame("carne"), 2);
  EXPECT_TRUE(player.order(1));
}

TEST_F(Serving, ATrayDroppedOnFaceOrChestIsServedHoweverItWasHeld) {
  for (const Point grip : {Point{300, 255}, Point{375, 210}, Point{450, 230}}) {
    for (const double height : {90.0, 190.0}) {
      const int place = cook.waitForOrder();
      const Point customer{player.centre("client" + std::to_string(place)).x, height};
      player.wait(7);
      player.game().down(grip);
      player.game().up(customer);
      // The trays are empty, so a cleared order proves only that the tray reached the customer,
      // not that it was paid for.
      EXPECT_FALSE(player.order(place)) << grip.x << " to " << height;
    }
  }
}

TEST_F(Serving, NobodyIsServedByAMereTapOrBeforeTheirBubbleIsOpen) {
  player.waitUntil([&] { return player.shown("bara2"); });
  // The patience bar is already up but the bubble is not open yet, so this drop must leave the
  // order standing. The later tap presses and releases the handle without any movement.
  player.dragTrayTo(player.centre("client2"));
  player.wait(12);
  player.tap("element");
  player.wait(12);
  EXPECT_TRUE(player.order(2));
}

TEST_F(Serving, LosingFocusInMidDragBringsTheTrayBackUnserved) {
  cook.build(rightTray);
  player.game().down(player.centre("element"));
  player.game().move(player.centre("client1"));
  player.wait(2);
  // Focus has to go before the button is released; otherwise the release over the customer would
  // be an ordinary drop.
  player.game().focus(false);
  player.game().up(player.centre("client1"));
  player.game().focus(true);
  player.wait(6);
  EXPECT_TRUE(player.order(1));
  EXPECT_EQ(player.clip("tava2").position(), (Point{375, 265}));
}

TEST_F(Serving, QuickPressesAndSnapBacksLeaveEveryPieceInItsPlace) {
  // Pace 0 leaves no ticks between presses, so the drag starts while the pieces are still
  // arriving. More layers are then pressed while the tray returns, and each piece must still end
  // at its exact resting point.
  Cook(player, 0).build({chifla, branza});
  player.game().down(player.centre("element"));
  player.game().move({600, 400});
  player.wait(1);
  EXPECT_NE(player.clip("tava2").position().y, 265);
  EXPECT_EQ(player.clip("ch1").position().y, 232) << "the burger follows a tick late";
  player.wait(1);
  player.game().up({900, 600});
  player.wait(1);
  player.tap("carne");
  player.wait(1);
  player.tap("rosii");
  player.wait(8);

  // These are the resting points; ch1 still had its y of 232 one tick into the drag. salata1a was
  // never pressed, yet its clip has to be back in place too.
  const std::vector<std::pair<const char*, Point>> places{
      {"element", {374, 213}}, {"tava2", {375, 265}},   {"ch1", {335, 232}}, {"branza1a", {334, 230}},
      {"carne1a", {335, 227}}, {"rosii1a", {335, 224}}, {"ch2", {335, 207}}, {"salata1a", {333, 205}}};
  for (const auto& [name, place] : places) {
    EXPECT_EQ(player.clip(name).position(), place) << name;
  }
  cook.handTo(1);
  cook.collect();
  EXPECT_EQ(player.text("scoreText"), "5");
}

TEST_F(Serving, ATrayServedInMidPopLeavesNothingBehind) {
  Cook hasty(player, 0);
  hasty.build({chifla, branza, cartofi});
  hasty.handTo(1);
  player.wait(10);
  // The tray is given away before its pieces have finished growing, so a growth that ran on would
  // leave one visible. Scale 0 rules that out, whether or not the tray matched the order.
  for (const char* name : {"tava2", "ch1", "ch2", "branza1a", "tava2.cartofi1a"}) {
    EXPECT_EQ(player.clip(name).scale(), 0) << name;
  }
}

TEST_F(Serving, NothingOfTheTrayShowsAboveTheBoardOrTakesItsPresses) {
  cook.build({chifla, mustar2, branza});
  player.game().down(player.centre("element"));
  player.game().move({700, 400});
  // The board comes up while the tray is still held, so the release happens underneath it.
  player.waitForBoard();
  player.game().up({700, 400});
  EXPECT_FALSE(player.shown("mustar2a"));
  EXPECT_FALSE(player.shown("branza1a"));
  EXPECT_EQ(player.clip("tava2").position(), (Point{375, 265}));

  player.events();
  player.tap("element");
  EXPECT_THAT(player.events().sounds, testing::Not(Contains("grabSnd")));
}

/// Who gets a tray that is so carried while three customers wait: "1", "2", "3", "bin", or "" for nobody.
std::string receiverOf(Player& player, Point grip, Point pointer) {
  player.restart();
  player.startDay(1);
  // Waits until the third customer has ordered, so that any of the three could receive the tray.
  player.waitUntil([&player] { return player.order(3).has_value(); });
  player.events();
  player.game().down(grip);
  player.game().up(pointer);
  std::string receiver = std::ranges::count(player.events().sounds, "gunoiSnd") > 0 ? "bin" : "";
  for (int place = 1; place <= 3; ++place) {
    // A vanished order marks its place as the receiver. Digits are appended, so a tray that
    // cleared places 1 and 2 would give "12" and match no expected value.
    receiver += player.order(place) ? "" : std::to_string(place);
  }
  return receiver;
}

/// The parameter is where the tray is gripped.
class Drop : public testing::TestWithParam<Point> {};

TEST_P(Drop, GoesWhereThePlayerMeantIt) {
  const Point grip = GetParam();
  // The first three pointers below put the pointer itself near the face, the last two put the
  // tray's middle there. With grip (335, 200) this offset is (-40, -37), so for the face at (84,
  // 115) the fourth pointer is (30, 48), while the tray's middle is at (70, 85).
  const Point gripFromMiddle = grip - Point{375, 237};
  std::vector<std::pair<Point, std::string>> cases;
  for (int place = 1; place <= 3; ++place) {
    const Point face{place * 245.0 - 161, 115};
    for (const Point pointer :
         {face + Point{-38, -30}, face + Point{38, 25}, face + Point{128, -11},
          face + Point{-14, -30} + gripFromMiddle, face + Point{38, 40} + gripFromMiddle}) {
      cases.emplace_back(pointer, std::to_string(place));
    }
  }
  // Lies 4 units left of the nearest bin point tested below, yet still belongs to customer 3.
  cases.emplace_back(Point{697, 165}, "3");
  for (const Point pointer : {Point{701, 200}, Point{791, 200}, Point{701, 269}, Point{791, 269}}) {
    cases.emplace_back(pointer, "bin");
  }
  // Slips of at most 30 units from the grip count as no delivery at all.
  for (const Point slip : {Point{0, -30}, Point{-21, -21}, Point{30, 0}, Point{0, 30}}) {
    cases.emplace_back(grip + slip, "");
  }
  cases.emplace_back(Point{600, 400}, "");

  Player player(Saves::before(1));
  for (const auto& [pointer, receiver] : cases) {
    EXPECT_EQ(receiverOf(player, grip, pointer), receiver) << "let go at " << pointer.x << ", " << pointer.y;
  }
}

// GoogleTest accepts only letters, digits and underscores in these suffixes, so a grip is named in
// the form x285y265.
INSTANTIATE_TEST_SUITE_P(Grip, Drop,
                         testing::Values(Point{285, 265}, Point{295, 208}, Point{335, 200}, Point{375, 237},
                                         Point{425, 175}, Point{465, 265}),
                         [](const auto& grip) { return fmt::format("x{}y{}", grip.param.x, grip.param.y); });

TEST(Handle, IsDeadUntilTheRunsFirstCustomerHasReachedPlaceOne) {
  Player player(Saves::before(1));
  const auto grabs = [&player] {
    player.events();
    player.tap("element");
    return player.events().sounds == std::vector<std::string>{"grabSnd"};
  };
  player.startDay(1);
  // The first customer sets off at tick 60 and is at frame 120 only at tick 178, so at tick 100
  // they are still walking. The second day begins without a restart, and there the handle must
  // answer at once.
  player.wait(100);
  EXPECT_FALSE(grabs());
  player.waitForBoard();
  player.tap("tablita2.butonlvltablita");
  player.startDay(1);
  EXPECT_TRUE(grabs());
}

}  // namespace
}  // namespace traybien
