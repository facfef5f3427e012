/*
 * Checks how the map shows open days and stars, and how the rating of the last day comes out of
 * the stored entries. Tests either write those entries directly or play days with a Cook, then
 * read the map back as a short string through mapOf. The store keeps the last day played (nrzile)
 * and its score (valoarescore) next to the stars of each level, and opening the map combines them.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "support/cook.h"

namespace traybien {
namespace {

/// The first days as the map shows them: "-" locked, "o" open, or the number of stars.
std::string mapOf(Player& player, int days) {
  std::string map;
  for (int day = 1; day <= days; ++day) {
    const int stars = player.frame("meniuintreg.stelute" + std::to_string(day)) - 1;
    const bool open = player.frame("meniuintreg.lvl" + std::to_string(day)) == 2;
    // A day with stars shows their number; the open flag only decides between "o" and "-" when
    // there are none.
    map += stars > 0 ? std::to_string(stars) : std::string(open ? "o" : "-");
  }
  return map;
}

TEST(LevelMap, IsDrawnFromTheStoreAndRatesTheLastDayAgain) {
  struct Case {
    Entries stored;
    std::string map;
    double level2;
  };
  // On day 2 a score of 24 earns 2 stars and 31 earns 3, and 20 does not lower a stored 3. A score
  // of 19 fails: the map drops the stars, but the stored 3 remains and keeps day 3 open. Star
  // counts outside the whole numbers 0 to 3, and day numbers such as 2.5 or 55, are ignored.
  const std::vector<Case> cases{
      {{}, "o---", 0},
      {{{"level1", 1}, {"level2", 2}}, "12o-", 2},
      {{{"level1", 3}, {"level2", 2}, {"nrzile", 1}, {"valoarescore", 20}}, "32o-", 2},
      {{{"level1", 3}, {"level2", 3}, {"nrzile", 2}, {"valoarescore", 20}}, "33o-", 3},
      {{{"level1", 3}, {"level2", 1}, {"nrzile", 2}, {"valoarescore", 31}}, "33o-", 3},
      {{{"level1", 3}, {"nrzile", 2}, {"valoarescore", 24}}, "32o-", 2},
      {{{"level1", 3}, {"level2", 3}, {"nrzile", 2}, {"valoarescore", 19}}, "3oo-", 3},
      {{{"level1", 3}, {"nrzile", 2}}, "3o--", 0},
      {{{"level1", 4}, {"level2", 2.5}, {"level3", -1}}, "o---", 2.5},
      {{{"nrzile", 2.5}, {"valoarescore", 99}}, "o---", 0},
      {{{"nrzile", 55}, {"valoarescore", 999}}, "o---", 0},
  };
  for (const Case& one : cases) {
    // An infinite stored total must be shown as 0.
    Player player({.zafrin = {{"totalitate", INFINITY}}, .zafrin2 = one.stored});
    player.openMap();
    EXPECT_EQ(mapOf(player, 4), one.map) << "case " << &one - cases.data();
    EXPECT_EQ(player.saved().zafrin2["level2"], one.level2) << "case " << &one - cases.data();
    EXPECT_EQ(player.text("totalscoreText"), "0");
  }
}

TEST(LevelMap, PagesTurnAndOnlyOpenDaysStart) {
  Player player(Saves::before(47));
  player.openMap();
  EXPECT_TRUE(player.shown("stangarea") && !player.shown("stangabuna"));
  // Seven turns are more than there are pages, so the extra presses must leave the map on page 6.
  for (int turn = 0; turn < 7; ++turn) {
    player.tapAt(player.centre("dreaptabuna"));
  }
  EXPECT_EQ(player.frame("galben"), 6);
  EXPECT_TRUE(player.shown("dreaptarea") && player.shown("stangabuna"));

  player.tap("meniuintreg.lvl48");
  EXPECT_EQ(player.screen(), "calendar");
  player.tap("meniuintreg.lvl47");
  EXPECT_EQ(player.text("ziuaText"), "47");
}

TEST(LevelMap, TheSecondPressOfADoubleClickStartsNoDay) {
  Player player(Saves::before(9));
  // The second press lands 15 units from the first, close enough to count as the same double
  // click.
  const auto doubleClick = [&player](const char* button, int ticksBetween) {
    const Point first = player.centre(button) - Point{0, 10};
    player.tapAt(first);
    player.wait(ticksBetween);
    player.tapAt(first + Point{-12, 9});
  };
  player.wait(70);
  doubleClick("butonplay", 15);
  ASSERT_EQ(player.screen(), "calendar");
  // The ignored press came 15 ticks after the first. One tick later a press at that spot counts
  // again and opens day 7.
  player.wait(1);
  player.tapAt({244, 320});
  ASSERT_EQ(player.text("ziuaText"), "7") << "a later press there is meant";

  player.waitForBoard();
  doubleClick("tablita2.butonlvltablita", 3);
  ASSERT_EQ(player.screen(), "calendar");
  // Follows the second press without a wait, so what holds presses back is their nearness and not
  // time alone.
  player.tap("meniuintreg.lvl4");
  EXPECT_EQ(player.text("ziuaText"), "4") << "and so is one elsewhere";
}

TEST(LevelMap, NeverRatesADayWithTheNextDaysScore) {
  Player player(Saves::before(1));
  Cook cook(player);
  player.startDay(1);
  cook.playDay();
  player.tap("tablita2.butonnexttablita");
  player.wait(12);
  for (int customer = 0; customer < 5; ++customer) {
    cook.serve(cook.waitForOrder());
  }
  cook.collect();
  ASSERT_EQ(player.text("scoreText"), std::to_string(25 - cook.spent()));
  // Guards the premise: with fewer than 20 points day 1 would lose its 3 stars if it were rated
  // with this score. The total of 35 below is day 1 alone, 7 customers at 5 each.
  ASSERT_LT(25 - cook.spent(), 20);

  player.restart();
  player.openMap();
  EXPECT_EQ(mapOf(player, 3), "3o-");
  EXPECT_EQ(player.text("totalscoreText"), "35");
}

TEST(LevelMap, RepeatsTheBoardsVerdictWhateverIsPaidAfterTheLastCoins) {
  for (const bool underTheBoard : {false, true}) {
    Saves saves = Saves::before(1, true);
    // Four trays bring 20, and refilling this empty dispenser costs 2. Paid before the board
    // appears, the verdict rests on 18, so day 1 fails and day 2 stays locked; paid under the
    // board, the verdict made at 20 stands with one star.
    saves.zafrin2["numaratoaregogosi1"] = 0;
    Player player(saves);
    Cook cook(player);
    player.startDay(1);
    for (int customer = 0; customer < 4; ++customer) {
      cook.serve(cook.waitForOrder());
    }
    cook.collect();
    if (underTheBoard) {
      player.waitForBoard();
    }
    player.tap("gogosi1");
    player.waitForBoard();
    EXPECT_EQ(player.text("scoreText"), "18");

    player.tap("tablita2.butonlvltablita");
    EXPECT_EQ(mapOf(player, 2), underTheBoard ? "1o" : "o-");
  }
}

TEST(LevelMap, EraseLeavesAFreshGame) {
  Saves saves = Saves::before(5, true);
  saves.zafrin["totalitate"] = 700;
  Player player(saves);
  player.openMap();
  player.tap("resetare");
  EXPECT_EQ(player.screen(), "cover");
  EXPECT_EQ(player.saved().zafrin, Entries{});
  // The erase leaves two explicit zeros here, while the other store becomes empty.
  EXPECT_EQ(player.saved().zafrin2, (Entries{{"nrzile", 0}, {"valoarescore", 0}}));

  player.openMap();
  EXPECT_EQ(mapOf(player, 5), "o----");
  EXPECT_EQ(player.text("totalscoreText"), "0");
  player.tap("meniuintreg.lvl1");
  EXPECT_EQ(player.screen(), "tutorialul");
}

}  // namespace
}  // namespace traybien
