/*
 * Measures in ticks when customers set off, lose patience, leave and stop coming, and checks the
 * text of the wall clock. A Player runs untouched days while clip frames, sounds and log entries
 * are read; one test lets a Cook play the day at several speeds instead. Client frame 2 is read as
 * setting off and frame 145 as gone, and the timing checks hang on these two frames.
 */
#include <gmock/gmock.h>

#include "support/cook.h"

namespace traybien {
namespace {

using testing::Contains;
using testing::StartsWith;

TEST(Customers, SetOffOnTimeAndStopAtTheirPlaces) {
  Player player(Saves::before(1));
  player.startDay(1);
  const Ticks start = player.now();
  // Waiting only moves the game forward, so the calls must follow the order of the events. Frames
  // 2 to 120 take 178 - 60 = 118 ticks, one frame a tick, and the customers set off 270 ticks
  // apart.
  const auto when = [&](const char* client, int frame) {
    player.waitUntil([&] { return player.frame(client) == frame; });
    return player.now() - start;
  };

  EXPECT_EQ(when("client1", 2), 60);
  EXPECT_EQ(when("client1", 120), 178);
  EXPECT_EQ(when("client2", 2), 330);
  EXPECT_EQ(when("client3", 2), 600);
  player.wait(60);
  EXPECT_EQ(player.clip("client1.om").position().x, 84);
  EXPECT_EQ(player.clip("client2.om").position().x, 329);
  EXPECT_EQ(player.clip("client3.om").position().x, 574);
  EXPECT_EQ(player.text("nroameni"), "3");
  EXPECT_TRUE(player.order(1) && player.order(2) && player.order(3));
}

TEST(Customers, LosePatienceAndEachStartsWithAFullBar) {
  Player player(Saves::before(1));
  player.startDay(1);
  const auto face = [&] { return player.frame("client1.om.in1"); };
  // The second round watches the next customer at the same place, whose bar must begin again at
  // frame 1. Counted from the bar's appearance, face 2 comes after 270 ticks and face 3 after 240
  // more, just as the bar runs out.
  for (int customer = 1; customer <= 2; ++customer) {
    player.waitUntil([&] { return player.shown("bara1"); });
    EXPECT_EQ(player.frame("bara1"), 1) << customer;
    EXPECT_THAT(player.events().sounds, Contains(StartsWith("ajunge_")));
    EXPECT_EQ(player.waitUntil([&] { return face() == 2; }), 9 * 30);
    EXPECT_THAT(player.events().sounds, Contains(StartsWith("asteptare_")));
    player.wait(8 * 30 - 1);
    EXPECT_EQ(player.frame("bara1"), player.clip("bara1").lastFrame() - 1);
    player.wait(1);
    EXPECT_EQ(face(), 3);
    EXPECT_THAT(player.events().sounds, Contains(StartsWith("nervos_")));

    player.waitUntil([&] { return player.frame("client1") == 145; });
    EXPECT_FALSE(player.shown("balon1"));
    EXPECT_EQ(player.waitUntil([&] { return player.frame("client1") == 2; }), 30);
  }
}

TEST(Customers, ADayWithNoInputEndsAfterItsQuotaAndNobodyComesUnderTheBoard) {
  for (const auto& [day, quota] :
       std::vector<std::pair<int, int>>{{1, 7}, {2, 9}, {22, 29}, {23, 30}, {54, 30}}) {
    Player player(Saves::before(day));
    player.startDay(day);
    EXPECT_EQ(player.text("nroamenitotal"), std::to_string(quota));
    const auto allGone = [&] {
      return player.frame("client1") == 145 && player.frame("client2") == 145 &&
             player.frame("client3") == 145;
    };
    Ticks lastSeen = 0;
    player.waitUntil([&] {
      // Holds the last tick at which anyone was still there. If all three places are empty for a
      // moment between customers, the next arrival moves it on again.
      lastSeen = allGone() ? lastSeen : player.now();
      return player.shown("tablita2");
    });
    EXPECT_EQ(player.now() - lastSeen, 1 + 60 + 1);

    player.wait(30 * 30);
    EXPECT_TRUE(allGone());
    EXPECT_THAT(player.events().log, Contains(StartsWith("m")).Times(quota)) << "day " << day;
  }
}

TEST(Customers, ThoseStillWalkingInWhenTheQuotaIsReachedWalkPast) {
  int passersBy = 0;
  // Whether someone is still walking in when the ninth order falls depends on the cook's speed, so
  // six paces are tried and only their sum has to show a passer-by.
  for (int pace = 1; pace <= 6; ++pace) {
    Player player(Saves::before(2));
    player.startDay(2);
    Cook(player, pace).playDay();
    EXPECT_THAT(player.events().log, Contains(StartsWith("m")).Times(9)) << "only the quota order";
    passersBy += std::stoi(player.text("nroameni")) - 9;
  }
  EXPECT_GT(passersBy, 0);
}

TEST(WallClock, ShowsTwelveHoursWithoutLeadingZeros) {
  const std::vector<std::pair<TimeOfDay, std::string>> cases{{{0, 7, 5}, "0:7:5 am"},
                                                             {{11, 59, 59}, "11:59:59 am"},
                                                             {{12, 0, 0}, "12:0:0 pm"},
                                                             {{23, 45, 10}, "11:45:10 pm"}};
  for (const auto& [time, shown] : cases) {
    const TempFolder folder;
    // The preloader and one tick of the clock pass before it is read.
    Driver game(realStage(), TRAYBIEN_SOURCE_ASSETS,
                {.saveFolder = folder.path(), .startTime = {time.hours, time.minutes, time.seconds - 4}});
    // These 90 ticks and the 30 below make 120, or 4 seconds at 30 ticks a second, which is why
    // the start time is set 4 seconds back. For 12:0:0 the seconds passed in are -4, so the clock
    // has to cross noon.
    game.tick(90);
    for (const char* button : {"butonplay", "meniuintreg.lvl1"}) {
      const Point centre = game.find(button)->bounds().centre();
      game.down(centre);
      game.up(centre);
    }
    game.tick(30);
    EXPECT_EQ(std::string(game.find("clock")->text()).append(" ").append(game.find("ampm")->text()), shown);
  }
}

}  // namespace
}  // namespace traybien
