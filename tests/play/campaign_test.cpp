/*
 * Plays the whole game through its own buttons, from the tutorial to day 54, at the speed of a
 * person. `purse` and `wish` are kept apart from the game: each day's earnings are worked out from
 * what the cook served and spent, then compared with the board, the map and the save. A day is
 * played until it is passed, then the shop is visited, and the next day begins from the board or,
 * after a restart, from the map.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "shell/board.h"
#include "support/cook.h"

namespace traybien {
namespace {

using testing::IsEmpty;

/// Ticks from one press to the next: three presses a second.
constexpr int pace = 10;
constexpr int coinsForAMenu = 5;

// `firstDay` is the earliest day after which the player tries to buy the product.
struct Upgrade {
  int product;
  int price;
  int firstDay;
};

// Bought strictly in this order, so the list must be sorted by `firstDay`: an entry that has to
// wait holds up all those behind it.
constexpr auto shoppingList = std::to_array<Upgrade>({{1, 60, 1},
                                                      {2, 70, 1},
                                                      {3, 300, 15},
                                                      {4, 300, 15},
                                                      {5, 500, 30},
                                                      {6, 500, 30},
                                                      {7, 500, 30},
                                                      {8, 500, 30}});

// Counts the clip itself and everything below it.
std::size_t clipsIn(const Clip& clip) {
  std::size_t count = 1;
  for (const auto& child : clip.children()) {
    count += clipsIn(*child);
  }
  return count;
}

/// One player's whole career, from an empty save folder, with a purse of their own to check the game's by.
class Campaign : public testing::Test {
protected:
  void press(std::string_view clip) {
    player.tap(clip);
    player.wait(pace);
  }

  // Ends only if the clip lies in the direction of the arrow.
  void turnPagesTo(const std::string& clip, std::string_view arrow) {
    while (!player.shown(clip)) {
      press(arrow);
    }
  }

  // Also checks the total on the map against the purse, which after a restart proves that the save
  // was read back.
  void pickFromMap(int day) {
    player.openMap();
    player.wait(pace);
    EXPECT_EQ(player.text("totalscoreText"), std::to_string(purse));
    const std::string button = fmt::format("meniuintreg.lvl{}", day);
    turnPagesTo(button, "dreaptabuna");
    press(button);
  }

  /// Where the hint points once it has come to rest.
  Point nextHint() {
    int last = 0;
    player.waitUntil([&] {
      const int frame = player.frame("indice2");
      // Two checks in a row must see the same frame. For frames 5, 6, 6 the comparisons are 0 with
      // 5, 5 with 6 and 6 with 6, and the third ends the wait. While the hint is hidden `last` is
      // left alone.
      return player.shown("indice2") && std::exchange(last, frame) == frame;
    });
    return player.centre("indice2.interior");
  }

  void tapHint() {
    player.tapAt(nextHint());
    player.wait(pace);
  }

  void takeTutorial() {
    constexpr int tapsToFillTheTray = 8;
    for (int taps = 0; taps < tapsToFillTheTray; ++taps) {
      tapHint();
    }
    player.game().down(nextHint());
    // With the tray picked up, the hint is asked for again and now gives the place to drop it, so
    // the two calls must not be merged into one.
    player.game().up(nextHint());
    player.wait(2 * pace);
    tapHint();
    player.waitUntil([this] { return player.shown(tutorialBoard.clip); });
    player.wait(2 * pace);
    press(fmt::format("{}.butonnexttablita", tutorialBoard.clip));
    player.waitUntil([this] { return player.screen() == "gameplay1"; });
  }

  void leaveBoardBy(std::string_view button) {
    press(fmt::format("tablita2.{}", button));
    player.waitUntil([this] { return !player.shown("tablita2"); });
  }

  /// Plays the day that has just begun. Only a day that is passed pays.
  bool passes(int day) {
    EXPECT_EQ(player.text("ziuaText"), std::to_string(day));
    Cook cook(player, pace);
    cook.playDay();
    // With 30 customers served and 12 coins spent, this is 30 * 5 - 12 = 138. The board shows the
    // sum even for a failed day.
    const int earned = cook.served() * coinsForAMenu - cook.spent();
    EXPECT_EQ(player.text("tablita2.scoreText2"), std::to_string(earned));
    // The button's first frame stands for a passed day; on any other the purse stays as it was.
    const bool passed = player.frame("tablita2.butonnexttablita") == 1;
    purse += passed ? earned : 0;
    return passed;
  }

  void buyWhatIsAffordable(int day) {
    // With 140 coins on day 1, the first two products leave 80 and then 10, and the third stops
    // the loop until day 15. `wish` keeps its place between days, so nothing is bought twice.
    for (; wish != shoppingList.end() && day >= wish->firstDay && purse >= wish->price; ++wish) {
      const std::string tag = fmt::format("shop.lucrurishop.toate.pret{}", wish->product);
      press("tablita2.butonshoptablita");
      turnPagesTo(tag, "shop.josbun");
      press(tag);
      press("shop.butonxshop");
      purse -= wish->price;
    }
  }

  std::size_t clipsOnStage() {
    Stage& stage = player.game().stage();
    return clipsIn(stage.screen().root()) + clipsIn(stage.overlay().root());
  }

  Player player;
  int purse = 0;
  const Upgrade* wish = shoppingList.begin();
};

TEST_F(Campaign, AllDaysArePassedAndAllUpgradesBoughtAtAHumanPace) {
  pickFromMap(1);
  ASSERT_EQ(player.screen(), "tutorialul");
  takeTutorial();
  // Taken at the start of day 1 and compared at the start of each later day. Clips left behind by
  // a day would add up and show here, even after a replay or a restart.
  const std::size_t clipsAtFirst = clipsOnStage();

  for (int day = 1; day <= 54; ++day) {
    SCOPED_TRACE(fmt::format("day {}", day));
    ASSERT_EQ(clipsOnStage(), clipsAtFirst);
    for (int attempt = 1; !passes(day); ++attempt) {
      // Four failures are allowed; the fifth attempt has to pass.
      ASSERT_LT(attempt, 5) << "the day is too hard";
      leaveBoardBy("butonreplaytablita");
    }
    buyWhatIsAffordable(day);
    ASSERT_EQ(player.saved().zafrin["totalitate"], purse);
    ASSERT_THAT(player.game().warnings(), IsEmpty());

    // Days 11, 22, 33 and 44 end with a restart, so the next day is reached through the save and
    // the map. Day 54 has no next day and stays at the board.
    if (day % 11 == 0) {
      player.restart();
      pickFromMap(day + 1);
    } else if (day < 54) {
      leaveBoardBy("butonnexttablita");
    }
  }

  player.restart();
  // Works only if the last day is open on the map, and compares the final total once more.
  pickFromMap(54);
  Saves saved = player.saved();
  for (int day = 1; day <= 54; ++day) {
    EXPECT_GE(saved.zafrin2[fmt::format("level{}", day)], 1) << "day " << day;
  }
  for (const Upgrade& upgrade : shoppingList) {
    EXPECT_EQ(saved.zafrin[fmt::format("ptprodus{}", upgrade.product)], 1) << "product " << upgrade.product;
  }
}

}  // namespace
}  // namespace traybien
