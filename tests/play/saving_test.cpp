/*
 * Counts disk syncs around single actions to show which of them wait for the disk, and fills the
 * disk to show that a failed save is made up for later. Play itself must not sync, while banking,
 * buying, replaying and resetting must.
 */
#include <gmock/gmock.h>

#include "support/cook.h"
#include "support/disk.h"

namespace traybien {
namespace {

int syncsDuring(const std::function<void()>& action) {
  const int before = syncCount();
  action();
  return syncCount() - before;
}

TEST(Saving, OnlyWhatIsEarnedOrSpentWaitsForTheDisk) {
  Saves saves = Saves::before(31, true);
  // Puts product 1 back on sale, so that the first round has something to buy.
  saves.zafrin.erase("ptprodus1");
  Player player(saves);
  Cook cook(player, 3);
  // Enough days to fill the write-ahead log, the later ones with the stars that are already stored.
  EXPECT_LE(syncsDuring([&] { player.startDay(31); }), 3);
  for (int round = 1; round <= 6; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(syncsDuring([&] {
                for (int customer = 0; customer < 28; ++customer) {
                  cook.serve(cook.waitForOrder());
                  cook.collect();
                }
              }),
              0);
    EXPECT_GE(syncsDuring([&] { player.waitForBoard(); }), 2) << "one for each store";
    if (round == 1) {
      player.tap("tablita2.butonshoptablita");
      EXPECT_GE(syncsDuring([&] { player.tap("shop.lucrurishop.toate.pret1"); }), 1);
      player.tap("shop.butonxshop");
    }
    // A replay takes back what the day has banked, so the total changes and has to reach the disk.
    EXPECT_GE(syncsDuring([&] { player.tap("tablita2.butonreplaytablita"); }), 1);
    EXPECT_LE(syncsDuring([&] { player.wait(12); }), 3);
  }
  player.restart();
  player.openMap();
  EXPECT_GE(syncsDuring([&] { player.tap("resetare"); }), 2);
}

TEST(Saving, ATotalThatCouldNotBeWrittenGoesWithTheNextSaveOfAnyKind) {
  Player player(Saves::before(1));
  player.startDay(1);
  Cook cook(player);
  for (int customer = 0; customer < 4; ++customer) {
    cook.serve(cook.waitForOrder());
  }
  cook.collect();
  {
    // Lives just long enough to spoil the save made at the rating. Four customers at 5 each earn
    // 20, the least for one star on day 1, so the later save must bring both the total and the
    // star.
    const FullDisk full;
    player.waitForBoard();
  }
  ASSERT_FALSE(player.saved().zafrin.contains("totalitate"));
  player.tap("tablita2.butonnexttablita");
  player.wait(12);
  EXPECT_EQ(player.saved().zafrin["totalitate"], 20);
  EXPECT_EQ(player.saved().zafrin2["level1"], 1);
}

}  // namespace
}  // namespace traybien
