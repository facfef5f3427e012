/*
 * Drives the game from the window's ticks and pointer events and moves it from screen to screen.
 * Callbacks only note the wanted screen in next_; once the event is over, finishJump() tears down
 * the old room, shows the new scene and has enter() build its room. What must survive a change of
 * screen, such as the progress, the sounds and the leftovers, is held here and lent to the rooms
 * by reference.
 */
#include "app/main_object.h"

#include <array>
#include <utility>

#include "kitchen/order_bubbles.h"
#include "shell/cover.h"

namespace traybien {
namespace {

constexpr int preloaderFrames = 70;

/// The screens' labels, which are the names of their symbols too.
constexpr std::array screenLabels{"preloader", "cover", "calendar", "gameplay1", "tutorialul"};

}  // namespace

// Members are initialised in the order of their declaration, not of this list. The stage,
// settings, network and decoder are therefore declared ahead of the members that are built from
// them.
Main::Main(StageCatalogue& catalogue, const SaveFolder& saveFolder, Settings settings, const Outside& outside)
    : catalogue_(catalogue),
      settings_(std::move(settings)),
      outside_(outside),
      stage_(catalogue.symbol("preloader"), catalogue.symbol("overlay")),
      zafrin_(saveFolder.path() / "zafrin.db", outside.log),
      zafrin2_(saveFolder.path() / "zafrin2.db", outside.log),
      ads_(stage_, !settings_.bannerUnit.empty() && !settings_.interstitialUnit.empty()),
      progress_(zafrin_, zafrin2_, outside.log),
      sounds_(outside.audio, outside.random),
      music_(stage_.overlay(), outside.audio),
      links_(settings_, outside.browser, sounds_),
      settingsPanel_(stage_.overlay()["setings"], "resumesetari", "mainsetari", sounds_),
      feeds_(settings_.feedBaseUrl, network_, decoder_, outside.random, outside.log),
      promotionOverlay_(stage_.overlay(), catalogue.symbol("promotion"), outside.browser, outside.log),
      promotions_(settings_, ads_, network_, feeds_, promotionOverlay_, outside.log) {
  Clip& ratesetari = stage_.overlay()["setings.ratesetari"];
  ratesetari.onPress(links_.fit(ratesetari, Links::Page::rating));

  Scene& preloader = stage_.screen();
  preloader.everyTick([this, &preloader] {
    // The wish is noted during stage_.tick() and carried out by the finishJump() that follows in
    // the same tick.
    if (preloader.root().frame() == preloaderFrames) {
      next_ = Screen::cover;
    }
  });
  music_.muzica();
}

DrawList Main::prepare() {
  sounds_.loadAll();
  // Kept as well as drawn: enter() hands this one blueprint to each DayScreen, so prepare() has to
  // run before a day opens.
  orderBubbles_ = orderBubbles(catalogue_);
  DrawList all;
  for (const char* label : screenLabels) {
    appendAll(all, *catalogue_.symbol(label));
  }
  appendAll(all, *catalogue_.symbol("overlay"));
  appendAll(all, *orderBubbles_);
  return all;
}

void Main::tick() {
  if (active_) {
    network_.poll();
    stage_.tick();
    finishJump();
  }
}

void Main::pointerDown(Point at) {
  if (active_) {
    stage_.pointer().down(at);
    finishPointersJump();
  }
}

// Moves pass even while the game is inactive, unlike ticks and presses.
void Main::pointerMove(Point to) { stage_.pointer().move(to); }

void Main::pointerUp(Point at) {
  if (active_) {
    stage_.pointer().up(at);
    finishPointersJump();
  } else {
    // A release while inactive ends the press without acting as a click, so that nothing stays
    // held.
    stage_.pointer().cancel();
  }
}

void Main::setActive(bool active) {
  // The exchange stores the new state and compares the old one, so a repeated notice neither wakes
  // nor pauses the music twice.
  if (std::exchange(active_, active) == active) {
    return;
  }
  if (active) {
    music_.wake();
  } else {
    music_.pause();
    sounds_.stopWalking();
  }
}

std::string_view Main::label() const {
  // The enum value is the index into screenLabels, so both must keep the same order:
  // Screen::calendar is 2, and so is "calendar".
  return screen_ == Screen::preloader ? "" : screenLabels.at(static_cast<std::size_t>(screen_));
}

std::function<void()> Main::jumpTo(Screen screen) {
  return [this, screen] { next_ = screen; };
}

void Main::jumpToDay(int ziua) {
  // Stored before the jump, because enter() runs later and reads the day from here.
  ziua_ = ziua;
  next_ = Screen::gameplay1;
}

void Main::finishJump() {
  // next_ is cleared before the new screen is built, so a jump that is asked for meanwhile is kept
  // for the next call instead of being wiped.
  if (const auto next = std::exchange(next_, std::nullopt)) {
    screen_ = *next;
    settingsPanel_.close();
    // The old room holds references to clips of the old scene, so it must go before show()
    // replaces that scene.
    room_.emplace<std::monostate>();
    enter(screen_, stage_.show(catalogue_.symbol(std::string(label()))));
  }
}

void Main::finishPointersJump() {
  if (next_) {
    stage_.pointer().ignoreRepeats();
    finishJump();
  }
}

void Main::enter(Screen screen, Scene& scene) {
  // The contexts are locals that live only for this call; the objects they refer to belong to Main
  // and outlast the room.
  const Kitchen::Context kitchen{stage_,          leftovers_,     progress_,   sounds_,
                                 outside_.random, outside_.clock, outside_.log};
  const Board::Context board{
      stage_, progress_, sounds_, links_, settingsPanel_, jumpTo(Screen::cover), jumpTo(Screen::calendar)};
  switch (screen) {
    case Screen::preloader: break;
    // The cover makes no room object, so room_ stays empty while it shows.
    case Screen::cover:
      startCover(scene, promotions_, music_, sounds_, outside_.browser, jumpTo(Screen::calendar));
      break;
    case Screen::calendar:
      room_.emplace<LevelMap>(scene, progress_, sounds_, outside_.log,
                              LevelMap::Exits{[this](int day) { jumpToDay(day); }, jumpTo(Screen::tutorialul),
                                              jumpTo(Screen::cover)});
      break;
    case Screen::gameplay1:
      room_.emplace<DayScreen>(ziua_, kitchen, board, promotions_, orderBubbles_);
      break;
    case Screen::tutorialul:
      room_.emplace<TutorialScreen>(kitchen, board, orderPicture(catalogue_, TutorialScreen::menu),
                                    [this] { jumpToDay(1); });
      break;
  }
}

}  // namespace traybien
