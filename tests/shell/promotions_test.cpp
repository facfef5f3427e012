/*
 * Plays the game against a local TestServer that hands out the promotion feeds and the picture,
 * and checks how overlays arrive, open their address, close and fail. Site joins the server to a
 * Player. The network runs on real time while the game runs on ticks, so tests first await an
 * arrival and only then count ticks. The last tests cover the advertisements, which need no server
 * of their own but can meet a promotion on the screen.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "support/player.h"
#include "support/test_pictures.h"
#include "support/test_server.h"

namespace traybien {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto target = "https://games.test/more?from=traybien";

// The text is wrapped in line breaks and spaces, so a test that gets its bare address back also
// shows that the padding is trimmed.
std::string feedOf(const std::string& element, const std::string& text) {
  return "<feed><" + element + ">\n  " + text + "\n</" + element + "></feed>";
}

/// A maker's site with one promotion, and a player whose settings point at it.
struct Site {
  // The same string goes to both advertisement units, which are only of use together. Tests may
  // replace a served reply after this constructor, as long as they do so before their first await.
  explicit Site(const std::string& adUnits = "")
      : player(Saves::before(1), {.probeUrl = server.address("/"),
                                  .feedBaseUrl = server.address(),
                                  .bannerUnit = adUnits,
                                  .interstitialUnit = adUnits}) {
    server.serve("/", "Welcome");
    server.serve("/ads.xml", feedOf("IMAGE", target));
    server.serve("/interstitial.xml", feedOf("pix", server.address("/promo")));
    server.serve("/promo", plainPng(350, 450, {20, 120, 200}));
  }

  /// The network runs on real time, so this ticks until a deadline rather than for a count.
  void await(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) {
        throw std::runtime_error("the network never brought what was awaited");
      }
      // One tick per check lets the game take in what has arrived, and the yield gives the
      // network's threads a turn.
      player.wait(1);
      std::this_thread::yield();
    }
  }

  // Counts by name because several promotions can lie on the overlay at once.
  int pictures() {
    const auto& clips = player.game().stage().overlay().root().children();
    return static_cast<int>(std::ranges::count(clips, "promotion", &Clip::name));
  }

  // The slide takes up to 20 ticks and the closing button is at full size after 35, so 36 leaves
  // both finished.
  void awaitOverlay(int count = 1) {
    await([&] { return pictures() == count; });
    player.wait(36);
  }

  /// Clicks until a click opens something, which it does once the feed has come.
  std::vector<std::string> clickThrough(Point at) {
    std::vector<std::string> opened;
    // Each round empties the events, so the result holds only what the last click opened. Sounds
    // and log lines of all rounds are lost.
    await([&] {
      player.tapAt(at);
      return !(opened = player.events().opened).empty();
    });
    return opened;
  }

  // Goes to the map and back, which makes the cover ask for another promotion. The tap on resetare
  // also wipes the progress, so day 1 begins with the tutorial again.
  void reenterCover() {
    player.openMap();
    player.tap("resetare");
  }

  // The server must be declared before the player: the player's settings need its address, and in
  // reverse order of destruction it outlives the game that talks to it.
  TestServer server;
  Player player;
};

TEST(Promotions, AnOverlaySlidesInOpensItsAddressAndOnlyItsButtonClosesIt) {
  Site site;
  Player& player = site.player;
  site.await([&] { return site.pictures() == 1; });
  // The picture is 350 wide, so left of -350 it is still wholly outside the stage.
  EXPECT_LT(player.clip("promotion").position().x, -350);
  player.wait(20);
  // A 350 x 450 picture in the middle of the 800 x 480 stage: (800 - 350) / 2 = 225 and (480 -
  // 450) / 2 = 15.
  EXPECT_EQ(player.clip("promotion").position(), (Point{225, 15}));
  EXPECT_FALSE(player.shown("ics"));
  player.wait(15);
  EXPECT_EQ(player.clip("ics").scale(), 1);

  // The click is aimed at the play button underneath. The overlay must take it, which is why the
  // screen stays the cover.
  EXPECT_THAT(site.clickThrough(player.centre("butonplay")), ElementsAre(target));
  EXPECT_EQ(player.screen(), "cover");

  player.tap("ics");
  // The backdrop goes at once, while the picture needs 15 more ticks to leave.
  EXPECT_FALSE(player.shown("backgroundInterstitial"));
  EXPECT_EQ(player.waitUntil([&] { return site.pictures() == 0; }), 15);
  const Driver::Events events = player.events();
  EXPECT_THAT(events.log, ElementsAre("Interstitial cleared"));
  EXPECT_THAT(events.opened, IsEmpty());
}

TEST(Promotions, OneClickClosesTwoOverlaysAndCoverEntriesShareOneProbeAndOneMoreGames) {
  Site site;
  Player& player = site.player;
  site.reenterCover();
  // The first entry to the cover and the second each bring a promotion, and both are left open
  // here.
  site.awaitOverlay(2);
  player.tap("ics");
  player.wait(15);
  EXPECT_THAT(player.events().log, Contains("Interstitial cleared").Times(2));

  site.reenterCover();
  site.awaitOverlay();
  player.tap("ics");
  EXPECT_THAT(site.clickThrough(player.centre("moregames")), ElementsAre(target));
  // The cover has been entered three times by now, yet the probe was asked for once.
  EXPECT_EQ(site.server.hits("/"), 1);
}

TEST(Promotions, APictureOfAnotherSizeIsFittedIntoTheFrame) {
  Site site;
  site.server.serve("/promo", plainJpeg(1400, 700, {200, 40, 40}));
  site.awaitOverlay();
  // Scaled by 350 / 1400 = 0.25 the picture is 350 x 175. Centred in the 450 high frame it starts
  // at 15 + (450 - 175) / 2 = 152.5.
  EXPECT_EQ(site.player.clip("promotion").children().back()->bounds(), (Box{225, 152.5, 575, 327.5}));
}

TEST(Promotions, AHostileReplyLeavesTheScreenAloneAndSaysWhy) {
  using Spoil = std::function<void(TestServer&)>;
  const auto list = [](const std::string& body) -> Spoil {
    return [body](TestServer& server) { server.serve("/interstitial.xml", body); };
  };
  // Each case spoils either the feed or the picture and names a piece of the log line it must
  // cause. The 9000 x 1 picture has far fewer pixels than the accepted 1400 x 700 one, so it is
  // not the area that rules it out.
  const std::vector<std::pair<Spoil, std::string>> cases{
      {list("<feed><pix>"), "malformed XML"},
      {list("<feed/>"), "no pix element"},
      {list(feedOf("pix", "file:///etc/passwd")), "not http or https"},
      {[](TestServer& server) { server.fail("/interstitial.xml", 500); }, "interstitial.xml"},
      {[](TestServer& server) { server.flood("/interstitial.xml"); }, "interstitial.xml"},
      {[](TestServer& server) { server.cut("/promo", plainPng(350, 450, {})); }, "promo"},
      {[](TestServer& server) { server.redirect("/promo", "file:///etc/passwd"); }, "promo"},
      {[](TestServer& server) { server.serve("/promo", "<svg viewBox='0 0 9 9'></svg>"); }, "promo"},
      {[](TestServer& server) { server.serve("/promo", plainPng(9000, 1, {})); }, "promo"},
  };
  for (const auto& [spoil, reason] : cases) {
    Site site;
    // The reply is spoiled before the first tick that the test lets pass.
    spoil(site.server);
    std::vector<std::string> log;
    site.await([&] { return !(log = site.player.events().log).empty(); });
    EXPECT_THAT(log, ElementsAre(HasSubstr(reason)));
    // Reaching the map shows that no overlay is left in the way of the play button.
    site.player.openMap();
    EXPECT_EQ(site.player.screen(), "calendar") << reason;
  }
}

TEST(Promotions, AnAddressThatIsNotOnTheWebIsNeverOpened) {
  Site site;
  site.server.serve("/ads.xml", feedOf("IMAGE", "file:///bin/sh"));
  std::size_t refusals = 0;
  // The log is emptied at each look, so the lines are added up until both refusals are in. The sum
  // has to hit 2 exactly; a surplus line in the same tick would end in the timeout.
  site.await([&] { return (refusals += site.player.events().log.size()) == 2; });
  site.awaitOverlay();
  site.player.tap("btnInterstitial");
  site.player.tap("ics");
  site.player.tap("moregames");
  EXPECT_THAT(site.player.events().opened, IsEmpty());
}

TEST(Promotions, AServerThatNeverAnswersHoldsUpNeitherPlayNorQuitting) {
  Site site;
  site.server.ignore("/interstitial.xml");
  // Waits until the request has reached the server, so that it is truly pending during what
  // follows.
  site.await([&] { return site.server.hits("/interstitial.xml") == 1; });
  site.player.startDay(1);
  EXPECT_EQ(site.player.screen(), "gameplay1");
  // Destroys the game with the request still open. The check is that this returns.
  site.player.restart();
}

TEST(Promotions, OneThatArrivesOverTheTutorialsCarriedTrayTakesThePointerFirst) {
  Site site;
  Player& player = site.player;
  const auto cursorShown = [&player] { return player.game().application().cursorShown(); };
  site.awaitOverlay();
  player.tap("ics");
  // This entry asks for the next promotion and also brings the tutorial back, which the saves had
  // marked as done.
  site.reenterCover();
  player.startDay(1);
  // The stage is stepped without the network, so that the next promotion stays on its way.
  while (player.frame("indice2") < 150) {
    // Tapping the hint on each tick works through the tutorial until frame 150, where the tray has
    // to be dragged.
    player.game().stage().tick();
    player.tapAt(player.centre("indice2.interior"));
  }
  // A hidden cursor is the sign that the tray is being carried.
  player.game().down(player.centre("tavatutorial"));
  ASSERT_FALSE(cursorShown());

  site.awaitOverlay();
  const Point customer = player.centre("omtutorial");
  player.game().up(customer);
  // The customer lies under the overlay. The click opens the address, the customer count stays at
  // 1, and the cursor is back for as long as the overlay is up.
  EXPECT_THAT(site.clickThrough(customer), ElementsAre(target));
  EXPECT_EQ(player.frame("nroamenitutorial"), 1);
  EXPECT_TRUE(cursorShown());

  player.tap("ics");
  // With the overlay gone the tray is in hand again, so one tap on the customer delivers it.
  EXPECT_FALSE(player.shown("btnInterstitial") || cursorShown());
  player.tapAt(customer);
  EXPECT_EQ(player.frame("nroamenitutorial"), 2);
}

TEST(Advertisements, APromotionThatArrivesOverTheInterstitialCanStillBeClosed) {
  Site site("unit");
  site.player.startDay(1);
  site.awaitOverlay();
  site.player.tap("ics");
  site.player.tap("adInterstitial");
  // Sixty ticks from the tap to the first customer, as in the test without a promotion, so the
  // overlay did not start the day early.
  EXPECT_EQ(site.player.waitUntil([&] { return site.player.frame("client1") == 2; }), 60);
}

TEST(Advertisements, NeedBothUnitsAndTheInterstitialHoldsTheDayUntilTapped) {
  Player plain(Saves::before(1), {.bannerUnit = "banner"});
  plain.startDay(1);
  EXPECT_FALSE(plain.shown("adBanner") || plain.shown("adInterstitial"));

  Player player(Saves::before(1), {.bannerUnit = "banner", .interstitialUnit = "between"});
  player.startDay(1);
  EXPECT_TRUE(player.shown("adBanner"));
  player.wait(1000);
  player.tap("adInterstitial");
  // The 1000 ticks before the tap do not shorten these 60: the day's clock stood still.
  EXPECT_EQ(player.waitUntil([&] { return player.frame("client1") == 2; }), 60);
}

}  // namespace
}  // namespace traybien
