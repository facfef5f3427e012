/*
 * Plays the tutorial by following its moving hint, then by breaking its rules with dropped trays,
 * stray taps and every exit. The fixture starts day 1 on saves without a finished tutorial, and
 * its helpers go through the steps in the order the hint shows them. Since the hint moves by
 * ticks, asking for a frame also advances the game, so frames have to be asked for in their
 * running order.
 */
#include <gmock/gmock.h>

#include "support/player.h"

namespace traybien {
namespace {

class TutorialTest : public testing::Test {
protected:
  TutorialTest() { player.startDay(1); }

  // Ticks until the hint reaches the frame and throws if it does not within 400 ticks. When the
  // hint is already there no tick passes, so asking twice for one frame is harmless.
  Point hintAt(int frame) {
    player.waitUntil([&] { return player.frame("indice2") == frame; }, 400);
    return player.centre("indice2.interior");
  }

  void fillTray() {
    for (const int frame : {15, 29, 54, 79, 94, 104, 119, 139}) {
      player.tapAt(hintAt(frame));
    }
  }

  void playToTheBoard() {
    fillTray();
    player.game().down(hintAt(150));
    // The button stays down while the hint runs on from 150 to 165, so the release falls where the
    // drag ends.
    player.game().up(hintAt(165));
    // The place is kept from frame 179, because the tap comes two ticks later, when the hint may
    // have moved.
    const Point coins = hintAt(179);
    player.wait(2);
    player.tapAt(coins);
    player.wait(12 + 30 + 12);
  }

  bool cursorShown() { return player.game().application().cursorShown(); }

  // There is money in the saves but no "tut" entry, which is what makes day 1 open with the
  // tutorial.
  Player player{{.zafrin = {{"totalitate", 80}}}};
};

TEST_F(TutorialTest, LeadsByItsHintsIntoDayOneAndIsNotOfferedAgain) {
  playToTheBoard();
  player.wait(30);
  EXPECT_EQ(player.text("tablita1.totalscoreText2"), "5");
  EXPECT_TRUE(player.shown("tablita1.steatablita3"));
  EXPECT_FALSE(player.shown("tablita1.butonreplaytablita"));
  EXPECT_EQ(player.saved().zafrin2, (Entries{{"nrzile", 1}, {"tut", 1}}));

  // Drops the sounds of the tutorial, so that only those of the next button remain.
  player.events();
  player.tap("tablita1.butonnexttablita");
  player.wait(1);
  // A second tap one tick after the first must do nothing: a single click1 is heard.
  player.tap("tablita1.butonnexttablita");
  player.wait(20);
  EXPECT_THAT(player.events().sounds, testing::ElementsAre("click1"));
  EXPECT_EQ(player.text("ziuaText"), "1");
  // Still the saved 80: the 5 earned in the tutorial are not added to the total.
  EXPECT_EQ(player.text("totalscoreText"), "80");
  EXPECT_EQ(player.frame("chifla"), 1);

  player.restart();
  player.startDay(1);
  EXPECT_EQ(player.screen(), "gameplay1");
}

TEST_F(TutorialTest, EachHintLiesOverTheThingThatItsTapUses) {
  player.tapAt(hintAt(15));
  player.tapAt(hintAt(29));
  EXPECT_TRUE(player.clip("suctutorial").bounds().contains(hintAt(54)));
  player.tapAt(hintAt(54));
  // Each step holds the hint's frame, the clip under the hint and the part that then appears on
  // the tray.
  const std::vector<std::tuple<int, const char*, const char*>> steps{{79, "pifla", "chiflasus"},
                                                                     {94, "casul", "branzatut"},
                                                                     {104, "vaca", "carnetut"},
                                                                     {119, "suc1tutorial", "suctut"},
                                                                     {139, "prajiti", "cartofitut"}};
  for (const auto& [frame, source, part] : steps) {
    EXPECT_TRUE(player.clip(source).bounds().contains(hintAt(frame))) << source;
    EXPECT_FALSE(player.shown(std::string("tavatutorial.") + part));
    player.tapAt(hintAt(frame));
    player.wait(6);
    // The ingredient has moved: it shows on the tray and no longer at its source.
    EXPECT_TRUE(player.shown(std::string("tavatutorial.") + part) && !player.shown(source)) << part;
  }
}

TEST_F(TutorialTest, AFingerCanTakeUpATrayThatItLetGoTooSoon) {
  fillTray();
  player.game().down(hintAt(150));
  player.game().up({600, 350});
  player.wait(60);
  // The cursor stays hidden after the drop, so the tray still counts as carried and waits where it
  // was let go.
  EXPECT_FALSE(cursorShown());
  EXPECT_EQ(player.frame("nroamenitutorial"), 1);

  player.game().down({600, 350});
  player.game().up(player.centre("omtutorial"));
  EXPECT_EQ(player.frame("nroamenitutorial"), 2);
  EXPECT_TRUE(cursorShown());
}

TEST_F(TutorialTest, StrayTapsEverywhereCannotStrandThePlayer) {
  // The fixed seed makes a failing run repeatable.
  SeededRandom random(7);
  player.waitUntil([&] {
    for (int tap = 0; tap < 5; ++tap) {
      // Five taps between ticks, with x from 0 to 799 and y from 55 to 479. If the board never
      // shows, waitUntil throws and the test fails.
      player.tapAt({1.0 * random.below(800), 55.0 + random.below(425)});
    }
    return player.shown("tablita1");
  });
  player.wait(12);
  EXPECT_TRUE(cursorShown());
  player.tap("tablita1.butonnexttablita");
  player.wait(12);
  EXPECT_EQ(player.screen(), "gameplay1");
}

TEST_F(TutorialTest, EveryWayOutOfItsBoardWorksAndASecondTutorialStartsFresh) {
  // Each way is a row of buttons that starts at the tutorial's board, with the screen where it
  // must end. One player goes through them all, so anything left over from one way would show in
  // the next.
  const std::vector<std::pair<std::vector<const char*>, const char*>> ways{
      {{"tablita1.butonshoptablita", "shop.lucrurishop.toate.pret1", "shop.butonxshop", "tablita1.butonhome"},
       "cover"},
      {{"tablita1.butonshoptablita", "shop.butonhome"}, "cover"},
      {{"tablita1.butonsetaritablita", "setings.resumesetari", "tablita1.butonlvltablita"}, "calendar"},
      {{"tablita1.butonsetaritablita", "setings.mainsetari"}, "cover"},
  };
  for (const auto& [buttons, screen] : ways) {
    playToTheBoard();
    for (const char* button : buttons) {
      player.tap(button);
      // Coming back from the shop or the settings must leave the board's score as it was.
      if (player.screen() == "tutorialul") {
        EXPECT_EQ(player.text("tablita1.totalscoreText2"), "5");
      }
    }
    EXPECT_EQ(player.screen(), screen);
    EXPECT_FALSE(player.shown("setings"));
    // The reset button is on the map, so a way that ends on the cover has to go there first.
    if (player.screen() == "cover") {
      player.openMap();
    }
    player.tap("resetare");
    player.startDay(1);
    EXPECT_TRUE(player.shown("pifla") && !player.shown("tavatutorial") && !player.shown("shop"));
  }
}

}  // namespace
}  // namespace traybien
