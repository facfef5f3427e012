/*
 * Plays the cover, the sound switches, the loss of focus and the outgoing links through Player,
 * which ticks the game without real time. What happened is read from the screen, from the clips'
 * frames, from the silent audio and from player.events(). Reading the events also empties them, so
 * each check covers only what came after the previous one.
 */
#include <gmock/gmock.h>

#include "support/player.h"

namespace traybien {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Cover, FollowsThePreloaderAndItsPlayButtonNeedsAWholeClick) {
  Player player;
  EXPECT_EQ(player.screen(), "");
  EXPECT_EQ(player.waitUntil([&] { return player.screen() == "cover"; }), 69);
  player.wait(100);
  const Driver::Events events = player.events();
  EXPECT_THAT(events.sounds, ElementsAre("bgSnd", "bgSnd"));
  EXPECT_THAT(events.log, ElementsAre("No internet connection"));

  player.game().down(player.centre("butonplay"));
  // The release lands away from the button, so the press before it must not count as a click.
  player.game().up({790, 10});
  EXPECT_EQ(player.screen(), "cover");
  player.tap("butonplay");
  EXPECT_EQ(player.screen(), "calendar");
  EXPECT_THAT(player.events().sounds, ElementsAre("butoaneSnd"));
}

TEST(Music, ResumesWhereItWasSwitchedOffWhicheverToggleIsUsed) {
  // These saves mark the tutorial as done, so day 1 opens on the kitchen itself.
  Player player(Saves::before(1));
  const SilentAudio& audio = player.game().audio();
  player.openMap();
  player.wait(90);
  player.tap("sunet_btn");
  player.startDay(1);
  player.waitForBoard();
  player.tap("tablita2.butonsetaritablita");
  EXPECT_FALSE(audio.musicPlaying);
  EXPECT_EQ(player.frame("setings.sunetsetari"), 2);

  player.tap("setings.sunetsetari");
  EXPECT_TRUE(audio.musicPlaying);
  // The music ran for 90 ticks before it was switched off, and 30 ticks make a second, hence 3 s.
  EXPECT_EQ(audio.musicPosition(), 3s);
  EXPECT_EQ(player.frame("sunet_btn"), 1);

  player.wait(60);
  player.tap("setings.mainsetari");
  // Another 60 ticks have played since, yet the position is 3 s and not 5 s: going back to the
  // cover starts from the saved position, not from where the music had got to.
  EXPECT_EQ(audio.musicPosition(), 3s) << "the cover starts it again from the saved position";
}

TEST(Background, StopsTheClockAndTheMusicWhichComesBackOnlyIfItIsOn) {
  Player player(Saves::before(1));
  const SilentAudio& audio = player.game().audio();
  player.startDay(1);
  player.wait(90);
  const int frame = player.frame("client1");
  player.game().focus(false);
  player.wait(1000);
  EXPECT_FALSE(audio.musicPlaying);
  EXPECT_EQ(player.frame("client1"), frame);

  player.game().focus(true);
  EXPECT_TRUE(audio.musicPlaying);
  EXPECT_EQ(audio.musicPosition(), 0s);
  // With the sound switched off by hand, regaining the focus must not bring the music back.
  player.tap("sunet_btn");
  player.game().focus(false);
  player.game().focus(true);
  EXPECT_FALSE(audio.musicPlaying);
}

TEST(Links, OpenTheirAddressesOrLookDimmedAndOpenNothing) {
  // Only the rating address is set, which leaves the other button without one.
  Player player(Saves::before(1), {.ratingUrl = "https://store.test/game?id=traybien"});
  player.startDay(1);
  player.waitForBoard();
  player.tap("tablita2.butonfbtablita");
  EXPECT_THAT(player.events().opened, IsEmpty());
  EXPECT_LT(player.clip("tablita2.butonfbtablita").pose().alpha, 1);
  EXPECT_EQ(player.clip("tablita2.butonratetablita").pose().alpha, 1);

  player.tap("tablita2.butonratetablita");
  player.tap("tablita2.butonsetaritablita");
  player.tap("setings.ratesetari");
  EXPECT_THAT(player.events().opened, testing::Contains("https://store.test/game?id=traybien").Times(2));
}

}  // namespace
}  // namespace traybien
