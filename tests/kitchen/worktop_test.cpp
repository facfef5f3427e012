/*
 * Checks the dispensers, the drinks machine, the padlocks and the rules for laying items on a
 * tray. Tests preset stock counts in the save, press clips within a single tick and compare the
 * sounds that come back. A refused press is silent, so the list of sounds tells which presses
 * worked and in what order. Most of the remaining checks read clip frames, where frame 1 of a
 * dispenser means full.
 */
#include <gmock/gmock.h>

#include "support/player.h"

namespace traybien {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Saves stocked(const Entries& stock, bool upgraded = true) {
  Saves saves = Saves::before(31, upgraded);
  saves.zafrin2.insert(stock.begin(), stock.end());
  return saves;
}

/// The sounds of some presses made in one tick.
std::vector<std::string> press(Player& player, std::initializer_list<const char*> clips) {
  // Empties older sounds first, so the result belongs to these presses alone.
  player.events();
  for (const char* clip : clips) {
    player.tap(clip);
  }
  return player.events().sounds;
}

TEST(Stock, OnlyAWholeStoredCountWithinRangeIsTaken) {
  Player player(stocked({{"numaratoarechifle", 3},
                         {"numaratoarecarne", 0},
                         {"numaratoarebranza", -1},
                         {"numaratoarerosii", 2.5},
                         {"numaratoareceapa", 9},
                         {"numaratoaregogosi1", 2},
                         {"numaratoaregogosi2", 6}}));
  player.startDay(31);
  // A dispenser's frame is full - count + 1: three of 8 left gives frame 6, none gives 9, and two
  // of 5 gogosi1 gives 4. Negative, fractional and too large counts fall back to full, which is
  // frame 1.
  const std::map<std::string, int> frames{{"chifla", 6}, {"carne", 9},   {"branza", 1}, {"rosii", 1},
                                          {"ceapa", 1},  {"gogosi1", 4}, {"gogosi2", 1}};
  for (const auto& [clip, frame] : frames) {
    EXPECT_EQ(player.frame(clip), frame) << clip;
  }
  // The rejected -1 is also replaced in the store, by the full count.
  EXPECT_EQ(player.saved().zafrin2["numaratoarebranza"], 8);
}

TEST(Stock, AnEmptyDispenserIsRefilledForItsPrice) {
  struct Case {
    std::string clip, key, popUp;
    int full, price;
  };
  for (const Case& one : {Case{"salata", "numaratoaresalata", "minus1salata", 8, 1},
                          Case{"chifla", "numaratoarechifle", "minus2", 8, 2},
                          Case{"cafea", "numaratoarecafea", "minus2cafea", 8, 2},
                          Case{"gogosi3", "numaratoaregogosi3", "minus2gogoasa3", 5, 2}}) {
    SCOPED_TRACE(one.clip);
    Player player(stocked({{one.key, 0}}));
    player.startDay(31);
    // The first press starts the refill and the second, in the same tick, is ignored. Price and
    // full count are saved at once, although the clip needs 29 ticks to look full, and the score
    // may go below zero.
    EXPECT_THAT(press(player, {one.clip.c_str(), one.clip.c_str()}), ElementsAre("countSnd"));
    EXPECT_EQ(player.text("scoreText"), std::to_string(-one.price));
    EXPECT_EQ(player.frame(one.popUp), 2);
    EXPECT_EQ(player.saved().zafrin2[one.key], one.full);
    EXPECT_EQ(player.saved().zafrin2["valoarescore"], -one.price);
    EXPECT_EQ(player.waitUntil([&] { return player.frame(one.clip) == 1; }), 29);
    EXPECT_THAT(player.events().sounds, ElementsAre("minusSnd"));
  }
}

TEST(Stock, ARefillMustEndBeforeTheNextLayerUnlessNewBreadCallsForIt) {
  Player player(stocked({{"numaratoarerosii", 1}, {"numaratoarebranza", 0}}));
  player.startDay(31);
  // The refill of branza starts before the bread is laid. The first rosii uses up the last portion
  // and the second starts a refill after the bread, so rosii must wait while branza may be taken
  // at once.
  press(player, {"branza", "tava1", "chifla", "rosii", "rosii"});
  EXPECT_THAT(press(player, {"rosii"}), IsEmpty());
  EXPECT_THAT(press(player, {"branza"}), ElementsAre("obiecteSnd"));

  player.wait(40);
  // Frame 2 stands for 7 of 8 left. Had the refill played on after the portion was taken, 40 ticks
  // would have been enough to bring the clip back to frame 1.
  EXPECT_EQ(player.frame("branza"), 2) << "the portion ended the refill";
  press(player, {"rosii"});
  player.wait(6);
  EXPECT_TRUE(player.shown("rosii2a"));
}

TEST(Assembly, ATrayTakesOnlyWhatItHasAPlaceFor) {
  Player player(stocked({}));
  player.startDay(31);
  EXPECT_THAT(press(player, {"chifla", "cartofi", "gogosi1"}), IsEmpty());
  // Only the first tava1 sounds: a second tray is refused, and so are meat and ketchup without
  // bread beneath them.
  EXPECT_THAT(press(player, {"tava1", "tava1", "carne", "tubketchup"}), ElementsAre("grabSnd"));
  EXPECT_THAT(press(player, {"chifla", "chifla", "carnati"}), ElementsAre("grabSnd"));
  // The button changes the bread on offer, but the tray already holds chifla and refuses a
  // bagheta.
  EXPECT_THAT(press(player, {"btnbagheta", "bagheta"}), ElementsAre("meniuSnd"));
  EXPECT_THAT(press(player, {"tubmustar", "tubmustar", "carne", "carne"}),
              ElementsAre("ketchupSnd", "obiecteSnd"));
  // Three layers of onion fit and the fourth is refused, though 8 portions were in stock.
  EXPECT_EQ(press(player, {"ceapa", "ceapa", "ceapa", "ceapa"}).size(), 3);
  // One donut of any kind and one portion of cartofi fit, so two of the four presses count.
  EXPECT_EQ(press(player, {"gogosi2", "gogosi1", "cartofi", "cartofi"}).size(), 2);

  player.tap("btnbagheta");
  EXPECT_FALSE(player.shown("chifla") || player.shown("bagheta"));
}

TEST(Drinks, BrewInTheirTimeAndOnlyOneGoesOnATray) {
  for (const bool upgraded : {false, true}) {
    Player player(stocked({}, upgraded));
    const char* juice = upgraded ? "suc1upp" : "suc1";
    const char* coffee = upgraded ? "cafea1upp" : "cafea1";
    player.startDay(31);
    // The second press on suc finds its cup already filling and is ignored.
    EXPECT_THAT(press(player, {"suc", "suc", "cafea"}), ElementsAre("cafeaSnd", "cafeaSnd"));
    EXPECT_EQ(player.waitUntil([&] { return player.clip(juice).onLastFrame(); }), upgraded ? 24 : 49);
    EXPECT_THAT(player.events().sounds, ElementsAre("minusSnd", "minusSnd"));

    // A full cup cannot be taken while there is no tray. Once there is one, the juice goes on it
    // and the coffee has to stay behind.
    EXPECT_THAT(press(player, {juice}), IsEmpty());
    press(player, {"tava1", juice, coffee});
    player.wait(6);
    EXPECT_TRUE(player.shown("tava2.suc1a"));
    EXPECT_FALSE(player.shown("tava2.cafea1a"));
    EXPECT_EQ(player.frame("suc"), 2);

    player.waitForBoard();
    player.tap("tablita2.butonlvltablita");
    player.startDay(31);
    EXPECT_EQ(press(player, {"tava1", coffee}).size(), 2) << "the other cup has waited";

    player.dragTrayTo(player.centre("gunoi"));
    press(player, {"tava1", "suc"});
    // One tick short of the brewing times above, 24 - 1 and 49 - 1, the cup must still refuse.
    player.wait(upgraded ? 23 : 48);
    EXPECT_THAT(press(player, {juice}), IsEmpty()) << "it is not quite full";
    player.wait(1);
    EXPECT_THAT(press(player, {juice}), ElementsAre("grabSnd"));
  }
}

TEST(Drinks, TheWholeMachinePoursOrRefillsWhileItHoldsNoCup) {
  for (const bool upgraded : {false, true}) {
    Player player(stocked({{"numaratoarecafea", 0}}, upgraded));
    const auto pressBothLow = [&player] {
      player.events();
      // These two points lie on the machine rather than being taken from a clip: the first acts
      // for suc, the second for cafea.
      player.tapAt({641, 393});
      player.tapAt({745, 385});
      return player.events().sounds;
    };
    player.startDay(31);
    EXPECT_THAT(pressBothLow(), ElementsAre("cafeaSnd", "countSnd"));
    player.wait(50);
    player.tap("tava1");
    // The 50 ticks outlast both the brewing and the coffee refill. The first press now takes the
    // full juice cup, while the refilled coffee side, which holds no cup, begins to pour.
    EXPECT_THAT(pressBothLow(), ElementsAre("grabSnd", "cafeaSnd"));

    player.waitForBoard();
    player.tap("tablita2.butonreplaytablita");
    player.wait(12);
    EXPECT_THAT(pressBothLow(), ElementsAre("cafeaSnd")) << "the coffee is still waiting";
  }
}

TEST(Padlocks, BlockTheirEquipmentUntilItsDay) {
  const std::map<std::string, int> openingDays{{"suc", 5},      {"cafea", 5},       {"cartofi", 8},
                                               {"carnati", 12}, {"tubketchup", 12}, {"tubmustar", 12}};
  // Each opening day is tried along with the day before it. The tray and bagheta are laid first,
  // so that a silent press can only come from the padlock.
  for (const int day : {4, 5, 7, 8, 11, 12, 13}) {
    Player player(Saves::before(day, true));
    player.startDay(day);
    press(player, {"tava1", "btnbagheta", "bagheta"});
    for (const auto& [clip, openingDay] : openingDays) {
      EXPECT_EQ(press(player, {clip.c_str()}).size(), day >= openingDay ? 1 : 0) << clip << " on day " << day;
    }
  }
}

TEST(DayEnd, TheWorktopClosesASecondAfterTheLastCustomerButRefillsStillCount) {
  Saves saves = Saves::before(1);
  saves.zafrin2["numaratoarecarne"] = 0;
  Player player(saves);
  player.startDay(1);
  // The three customers set off at ticks 60, 330 and 600, so after 700 ticks frame 145 at all
  // three places means that they have come and gone.
  player.wait(700);
  player.waitUntil([&] {
    return player.frame("client1") == 145 && player.frame("client2") == 145 && player.frame("client3") == 145;
  });
  player.wait(29);
  EXPECT_EQ(press(player, {"tava1", "chifla", "rosii"}).size(), 3);
  player.wait(1);
  // Thirty ticks after the last customer rosii no longer goes on the tray, but the empty carne
  // dispenser still refills. Nobody paid that day, so the -2 on the board is the price of that
  // refill alone.
  EXPECT_THAT(press(player, {"rosii", "carne"}), ElementsAre("countSnd"));
  player.waitForBoard();
  EXPECT_EQ(player.text("tablita2.scoreText2"), "-2");
}

}  // namespace
}  // namespace traybien
