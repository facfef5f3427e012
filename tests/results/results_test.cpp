/*
 * Follows a day's score from the rating table to the board, the stored total and the stars. The
 * fixture starts day 1 with 100 banked, and its tests serve a chosen number of customers at 5 each
 * to land in a known band. Later tests cover presses at awkward moments, coins taken late and the
 * days at either end of the campaign. The board takes time to grow and shrink, so the number of
 * ticks waited between presses matters.
 */
#include <gmock/gmock.h>

#include "results/thresholds.h"
#include "support/cook.h"

namespace traybien {
namespace {

using testing::Contains;

TEST(Thresholds, RateEachDayAtTheEdgesOfItsBands) {
  // The day, and the least score for one, two and three stars.
  const std::vector<std::array<int, 4>> cases{
      {1, 20, 24, 31},  {2, 20, 24, 31},  {3, 25, 31, 36},   {4, 25, 31, 36},  {5, 30, 36, 41},
      {8, 30, 36, 41},  {9, 35, 41, 46},  {12, 40, 46, 51},  {17, 45, 51, 56}, {18, 50, 56, 61},
      {20, 55, 61, 66}, {21, 60, 66, 71}, {22, 65, 71, 76},  {23, 70, 76, 81}, {24, 75, 81, 86},
      {25, 80, 86, 91}, {26, 85, 91, 96}, {27, 90, 96, 101}, {54, 90, 96, 101}};
  for (const auto& row : cases) {
    for (std::size_t stars = 1; stars <= 3; ++stars) {
      // Tries both sides of each edge. On day 1, 19 gives no star and 20 one, 23 one and 24 two,
      // 30 two and 31 three.
      EXPECT_EQ(rating(row[0], row.at(stars) - 1), stars - 1) << "day " << row[0];
      EXPECT_EQ(rating(row[0], row.at(stars)), stars) << "day " << row[0];
    }
  }
  // Days outside 1 to 54 have no rating at all, which is not the same as zero stars.
  EXPECT_EQ(rating(0, 500), std::nullopt);
  EXPECT_EQ(rating(55, 500), std::nullopt);
}

/// A player with 100 in the bank and three stars on day 1, who plays that day again.
class Evaluation : public testing::Test {
protected:
  Evaluation() { player.startDay(1); }

  // Static because it supplies the initializer of `player`, before the fixture is complete.
  static Saves saves() {
    Saves saves = Saves::before(2);
    saves.zafrin["totalitate"] = 100;
    return saves;
  }

  double total() { return player.saved().zafrin["totalitate"]; }
  void pressAndLetItShrink(const char* button) {
    player.tap(button);
    player.wait(12);
  }

  // Has to be declared before `cook`, which is built on it.
  Player player{saves()};
  Cook cook{player};
};

TEST_F(Evaluation, APassBanksStoresTheLatestStarsAndPopsThem) {
  // Five customers bring 25, which is past 24 but short of 31: two stars. They replace the three
  // stored before, as the latest result counts and not the best.
  cook.playDay(5);
  EXPECT_EQ(player.text("tablita2.scoreText2"), "25");
  EXPECT_EQ(player.text("tablita2.totalscoreText2"), "125");
  EXPECT_EQ(total(), 125);
  EXPECT_EQ(player.saved().zafrin2["level1"], 2);

  // Throws away what was heard so far. The waits below empty the list at every look too, so the 9
  // ticks count from the first star's sound to the second's.
  player.events();
  EXPECT_EQ(player.waitUntil([&] { return !player.events().sounds.empty(); }), 12);
  EXPECT_EQ(player.clip("tablita2.steatablita1").scale(), 1);
  EXPECT_EQ(player.waitUntil([&] { return !player.events().sounds.empty(); }), 9);
  player.wait(30);
  EXPECT_TRUE(player.shown("tablita2.steatablita2"));
  EXPECT_FALSE(player.shown("tablita2.steatablita3"));
}

TEST_F(Evaluation, StarsAreHeardOutOnAnotherScreen) {
  cook.playDay();
  player.tap("tablita2.butonlvltablita");
  player.events();
  player.wait(30);
  EXPECT_THAT(player.events().sounds, Contains("minusSnd").Times(3));
}

TEST_F(Evaluation, AFailKeepsTheTotalAndStarsAndItsReplayTakesNothing) {
  // Three customers bring 15, below the 20 that a pass takes, so nothing is banked and the replay
  // has nothing to take back.
  cook.playDay(3);
  EXPECT_EQ(player.text("tablita2.totalscoreText2"), "100");
  EXPECT_EQ(player.frame("tablita2.butonnexttablita"), 2);
  pressAndLetItShrink("tablita2.butonnexttablita");
  EXPECT_TRUE(player.shown("tablita2"));

  pressAndLetItShrink("tablita2.butonreplaytablita");
  EXPECT_EQ(player.text("scoreText"), "0");
  EXPECT_EQ(total(), 100);
  EXPECT_EQ(player.saved().zafrin2["level1"], 3);

  cook.playDay();
  EXPECT_EQ(player.frame("tablita2.butonnexttablita"), 1);
}

TEST_F(Evaluation, AReplayTakesBackWhatWasBankedAndTheOldPassDoesNotLinger) {
  cook.playDay();
  player.tap("tablita2.butonshoptablita");
  player.tap("shop.lucrurishop.toate.pret1");
  player.tap("shop.lucrurishop.toate.pret2");
  player.tap("shop.butonxshop");
  player.tap("tablita2.butonreplaytablita");
  player.wait(1);
  // The second press comes one tick after the first, while the board shrinks. Were it obeyed, the
  // day's earnings would be taken back twice and the total would fall below -30.
  pressAndLetItShrink("tablita2.butonreplaytablita");
  EXPECT_EQ(total(), 100 - 60 - 70);
  EXPECT_EQ(player.text("totalscoreText"), "-30");

  // Nobody is served this time, so the day fails, and "next" must not work on the strength of the
  // earlier pass.
  player.waitForBoard();
  pressAndLetItShrink("tablita2.butonnexttablita");
  EXPECT_EQ(player.text("ziuaText"), "1");
}

TEST_F(Evaluation, TheBoardIgnoresPressesWhileItGrowsOrShrinks) {
  for (int customer = 0; customer < 4; ++customer) {
    cook.serve(cook.waitForOrder());
  }
  cook.collect();
  const auto pressAll = [this] {
    for (const char* button : {"butonreplaytablita", "butonhome", "butonlvltablita", "butonshoptablita"}) {
      player.tap(std::string("tablita2.") + button);
    }
  };
  // Stops as soon as the board shows, while it is still growing.
  player.waitUntil([&] { return player.shown("tablita2"); });
  player.wait(8);
  EXPECT_EQ(player.frame("tablita2.butonnexttablita"), 2) << "it promises nothing yet";
  pressAll();
  player.wait(3);
  // This press is the one that counts, 11 ticks after the board appeared. Two ticks later the
  // board is shrinking: a replay obeyed then would take back the 20 just banked, and a second
  // "next" would lead past day 2.
  player.tap("tablita2.butonnexttablita");
  player.wait(2);
  pressAll();
  player.tap("tablita2.butonnexttablita");
  player.wait(30);

  EXPECT_EQ(player.text("ziuaText"), "2");
  EXPECT_FALSE(player.shown("shop"));
  EXPECT_EQ(total(), 120);
}

TEST(LateCoins, CountOnceIfTappedBeforeTheRatingAndNeverInTheNextDay) {
  // Ticks from the tap to the board's first showing, or no tap at all.
  for (const std::optional<int> lead :
       {std::optional(7), std::optional(3), std::optional(1), std::optional<int>()}) {
    SCOPED_TRACE(testing::PrintToString(lead));
    Player player(Saves::before(1));
    Cook cook(player);
    player.startDay(1);
    // Serves without collecting, so that the coins of all seven customers, 35 in all, still lie
    // there at the end.
    while (cook.served() < 7) {
      cook.serve(cook.waitForOrder());
    }
    player.waitUntil([&] {
      return player.frame("client1") == 145 && player.frame("client2") == 145 &&
             player.frame("client3") == 145;
    });
    if (lead) {
      // The board first shows 61 ticks after the last customer is gone. A lead of 7 therefore
      // means waiting 54 ticks before the tap.
      player.wait(61 - *lead);
      player.tap("banuti5");
    }
    player.waitForBoard();
    player.wait(30);
    const std::string score = lead ? "35" : "0";
    EXPECT_EQ(player.text("tablita2.scoreText2"), score);
    EXPECT_EQ(player.text("scoreText"), score);
    EXPECT_EQ(player.saved().zafrin["totalitate"], std::stod(score));

    player.tap("tablita2.butonreplaytablita");
    // Coins left over from the day before would show up here on top of this customer's 5.
    cook.serve(cook.waitForOrder());
    cook.collect();
    EXPECT_EQ(player.text("scoreText"), std::to_string(5 - cook.spent()));
  }
}

TEST(FirstFail, StoresATotalOfZero) {
  Player player(Saves::before(1));
  player.startDay(1);
  player.waitForBoard();
  // Compares the whole store, so the total must be there as a zero and no other key may have been
  // added.
  EXPECT_EQ(player.saved().zafrin, (Entries{{"numarare", 0}, {"totalitate", 0}}));
}

TEST(Day55, IsPlayedButNeverRated) {
  Player player(Saves::before(54, true));
  Cook cook(player, 3);
  player.startDay(54);
  cook.playDay();
  const Saves afterDay54 = player.saved();
  player.tap("tablita2.butonnexttablita");
  player.wait(12);
  cook.playDay();

  EXPECT_EQ(player.text("tablita2.ziuaText"), "55");
  EXPECT_EQ(player.frame("tablita2.verdict"), 4);
  EXPECT_EQ(player.frame("tablita2.butonnexttablita"), 2);
  EXPECT_EQ(player.saved().zafrin2.at("nrzile"), 0);
  player.tap("tablita2.butonreplaytablita");
  // Neither playing day 55 nor replaying it may move the total, as no rating means nothing banked
  // and nothing to take back.
  EXPECT_EQ(player.saved().zafrin, afterDay54.zafrin);
}

}  // namespace
}  // namespace traybien
