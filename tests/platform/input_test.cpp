/*
 * Feeds hand-made SDL events into an `Input` that drives the real game, and judges the outcome by
 * clip positions, frames and sounds. The helpers take points on the stage and convert them to
 * window pixels, so `Input` has to undo the same scaling and bars. Reading the player's events
 * before an action clears earlier sounds, so that the next reading covers that action alone.
 */
#include "platform/input.h"

#include <gmock/gmock.h>

#include "menus/catalogue.h"
#include "support/cook.h"

namespace traybien {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The stage is twice its size in here, between bars of 200 to the left and the right.
constexpr SDL_Point window{2000, 960};

// The order matters, because `finger` uses the value as an index into its SDL event types.
enum class Phase { down, move, up };

/// The real game behind an `Input`, fed with events as SDL makes them.
class InputTest : public testing::Test {
protected:
  // `which` tells a real mouse, 0, from the one SDL makes up for a touch. A move always reports
  // the left button as held and ignores `button`.
  void mouse(Phase phase, Point at, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    const SDL_Point pixel = inWindow(at);
    SDL_Event event{};
    if (phase == Phase::move) {
      event.motion = {SDL_MOUSEMOTION, 0, 0, which, SDL_BUTTON_LMASK, pixel.x, pixel.y, 0, 0};
    } else {
      event.type = phase == Phase::down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      event.button.which = which;
      event.button.button = button;
      event.button.x = pixel.x;
      event.button.y = pixel.y;
    }
    input.handle(event, window);
  }

  void finger(Phase phase, Point at, SDL_FingerID id) {
    constexpr std::array types{SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP};
    SDL_Event event{};
    event.type = types.at(static_cast<std::size_t>(phase));
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = id;
    // SDL gives finger positions as fractions of the window: stage x 100 is pixel 400, and 400 /
    // 2000 = 0.2.
    event.tfinger.x = static_cast<float>(inWindow(at).x) / window.x;
    event.tfinger.y = static_cast<float>(inWindow(at).y) / window.y;
    input.handle(event, window);
  }

  /// The first finger on the glass comes with a made-up mouse event.
  void firstFinger(Phase phase, Point at) {
    mouse(phase, at, SDL_TOUCH_MOUSEID);
    finger(phase, at, 0);
  }

  void windowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(what);
    input.handle(event, window);
  }

  /// Fills the tray for the customer of place 1, and tells where its handle is.
  Point fillTray() {
    // A day has to run until someone at place 1 has ordered, since the order decides which menu is
    // built. The events are read at the end to drop the sounds of cooking.
    player.startDay(1);
    player.waitUntil([this] { return player.order(1).has_value(); });
    Cook(player).build(menuNumbered(player.order(1).value_or(0)).items());
    player.events();
    return player.centre("element");
  }

  Player player{Saves::before(1)};
  // Works on the player's application, so it has to be declared after the player.
  Input input{player.game().application()};

private:
  static SDL_Point inWindow(Point at) {
    return {static_cast<int>(at.x * 2) + 200, static_cast<int>(at.y * 2)};
  }
};

TEST_F(InputTest, OneTapActsOnce) {
  player.openMap();
  const Point arrow = player.centre("dreaptabuna");
  player.events();

  firstFinger(Phase::down, arrow);
  firstFinger(Phase::up, arrow);
  // The tap arrives twice, as mouse and as finger. Counting both would turn two pages and show
  // frame 3.
  EXPECT_EQ(player.frame("meniuintreg"), 2);
  EXPECT_THAT(player.events().sounds, ElementsAre("dapaginaSnd"));

  // Some systems hand over the made-up click only after the finger has gone.
  finger(Phase::down, arrow, 0);
  finger(Phase::up, arrow, 0);
  // Here the finger is already up when its mouse copy comes, so `Input` cannot recognise the copy
  // by a finger still being down. The page still moves by one, from 2 to 3.
  mouse(Phase::down, arrow, SDL_TOUCH_MOUSEID);
  mouse(Phase::up, arrow, SDL_TOUCH_MOUSEID);
  EXPECT_EQ(player.frame("meniuintreg"), 3);
}

TEST_F(InputTest, OnlyTheLeftButtonPresses) {
  player.openMap();
  // The left button comes second: the right one must leave page 1, the left one turns to page 2,
  // and the middle one must leave it there.
  for (const int button : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE}) {
    mouse(Phase::down, player.centre("dreaptabuna"), 0, static_cast<Uint8>(button));
    mouse(Phase::up, player.centre("dreaptabuna"), 0, static_cast<Uint8>(button));
    EXPECT_EQ(player.frame("meniuintreg"), button == SDL_BUTTON_RIGHT ? 1 : 2);
  }
}

TEST_F(InputTest, NeitherASecondFingerNorTheMouseDisturbsADrag) {
  const Point handle = fillTray();
  firstFinger(Phase::down, handle);
  firstFinger(Phase::move, handle + Point{-40, 10});
  const Point carried = player.centre("element");
  // Positions pass through whole pixels, so the tray may be off by a fraction of a stage unit.
  EXPECT_NEAR(carried.x, handle.x - 40, 1);
  player.events();

  for (const Phase phase : {Phase::down, Phase::move, Phase::up}) {
    // The second finger and the mouse both press on one clip and then move to and release over
    // another. Taken for the drag, these would move or drop the tray; taken for presses of their
    // own, they would make a sound.
    const Point at = player.centre(phase == Phase::down ? "carne" : "gunoi");
    finger(phase, at, 1);
    mouse(phase, at);
    EXPECT_EQ(player.centre("element"), carried);
  }
  EXPECT_THAT(player.events().sounds, IsEmpty());

  // The drag has to be still alive after the intrusion, so the first finger finishes it and the
  // customer gets the tray.
  firstFinger(Phase::move, player.centre("client1"));
  firstFinger(Phase::up, player.centre("client1"));
  EXPECT_THAT(player.events().sounds, Contains("cadSnd")) << "the customer pays";
}

TEST_F(InputTest, GoingToTheBackgroundLetsGoOfTheTray) {
  const Point handle = fillTray();
  mouse(Phase::down, handle);
  mouse(Phase::move, handle + Point{0, 120});
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  player.wait(10);
  // No button release was ever sent. Losing the focus must end the drag by itself, and the tray is
  // back at its place after ten ticks.
  EXPECT_EQ(player.centre("element"), handle);

  // A new press shows that nothing of the abandoned drag is left to block the next one.
  firstFinger(Phase::down, handle);
  firstFinger(Phase::up, player.centre("client1"));
  EXPECT_THAT(player.events().sounds, Contains("cadSnd")) << "the customer pays";
}

TEST_F(InputTest, TheClockRunsOnlyWhileTheWindowIsBothFocusedAndVisible) {
  fillTray();
  // Focus and visibility are tracked apart. After MINIMIZED and FOCUS_LOST, RESTORED brings back
  // only visibility, so the clock stays still until FOCUS_GAINED. LEAVE means just that the mouse
  // pointer has left the window.
  const std::vector<std::pair<SDL_WindowEventID, bool>> steps{
      {SDL_WINDOWEVENT_LEAVE, true},        {SDL_WINDOWEVENT_FOCUS_LOST, false},
      {SDL_WINDOWEVENT_FOCUS_GAINED, true}, {SDL_WINDOWEVENT_MINIMIZED, false},
      {SDL_WINDOWEVENT_FOCUS_LOST, false},  {SDL_WINDOWEVENT_RESTORED, false},
      {SDL_WINDOWEVENT_FOCUS_GAINED, true}, {SDL_WINDOWEVENT_HIDDEN, false},
      {SDL_WINDOWEVENT_SHOWN, true},
  };
  for (const auto& [event, runs] : steps) {
    windowEvent(event);
    const int patience = player.frame("bara1");
    player.wait(10);
    // The customer's bar moves one frame per tick while the clock runs: ten in ten ticks, or none.
    EXPECT_EQ(player.frame("bara1") - patience, runs ? 10 : 0) << "after window event " << event;
  }
}

}  // namespace
}  // namespace traybien
