/*
 * Runs the board that closes a day: its growth, score, verdict, stars and buttons. The constructor
 * arms the fixed buttons, tabla() resets and grows the board, and its `opened` callback marks the
 * point from which they act. praise(), console() or leaveUnrated() then sets the verdict, and
 * offerNext() and offerReplay() add ways onward. Both of these leave through shrink(), while the
 * shop and settings panels only hide the board for a time. The flag open_ ties this together, as
 * handlers set through arm() check it on each press.
 */
#include "shell/board.h"

#include <fmt/core.h>

namespace traybien {
namespace {

constexpr double growingSeconds = 0.4;
constexpr int starCount = 3;
constexpr std::string_view nextButton = "butonnexttablita";
constexpr std::string_view replayButton = "butonreplaytablita";

// These values go to stopAt() as frame numbers, so their order must match the frames of the clips.
enum VerdictFrame { noVerdict = 1, passed, failed, unrated };
enum NextFrame { live = 1, grey };

// The shop window itself comes first because Pager reads the current page, and whether it is the
// last, from the first clip.
Pager pagerOf(Clip& shop, Sounds& sounds) {
  return {{&shop["lucrurishop"], &shop["lucrurishop.toate"], &shop["baruta"]},
          {shop["susbun"], shop["susrau"]},
          {shop["josbun"], shop["josrau"]},
          sounds};
}

}  // namespace

Board::Board(const BoardKind& kind, const Context& context, Action magazin)
    : kind_(kind),
      context_(context),
      scene_(context.stage.screen()),
      board_(scene_[kind.clip]),
      veil_(scene_["veil"]),
      shopWindow_(scene_["shop"], "butonxshop", "butonhome", context.sounds),
      shopPages_(pagerOf(scene_["shop"], context.sounds)) {
  // Scale 0 hides the board until tabla() grows it, and the replay button until offerReplay() sets
  // it to 1.
  board_.setScale(0);
  board_[replayButton].setScale(0);

  // Adds the click sound to an action. As arm() wraps the result, a press on a board that is not
  // open is silent too.
  const auto clicking = [this](Action action) {
    return [this, action = std::move(action)] {
      context_.sounds.play(Sound::butoaneSnd);
      action();
    };
  };
  arm("butonhome", clicking(context_.toCover));
  arm("butonlvltablita", clicking(context_.toCalendar));
  arm("butonsetaritablita", clicking([this] { cover(context_.settingsPanel); }));
  // The price tags are brought up to date before the window shows.
  arm("butonshoptablita", clicking([this, magazin = std::move(magazin)] {
        magazin();
        cover(shopWindow_);
      }));
  // Not wrapped in clicking(), since the handler from fit() plays the sound itself.
  arm("butonratetablita", context_.links.fit(board_["butonratetablita"], Links::Page::rating));
  arm("butonfbtablita", context_.links.fit(board_["butonfbtablita"], Links::Page::social));
}

void Board::tabla(int day, Coins score, Action opened) {
  scene_.tween(veil_, {.alpha = 1, .seconds = growingSeconds, .delay = kind_.delay});
  scene_.tween(board_, {.scale = 1,
                        .seconds = growingSeconds,
                        .ease = Ease::elasticOut,
                        .delay = kind_.delay,
                        .then = [this, opened = std::move(opened)] {
                          // Set before `opened` runs, so the buttons already act while that
                          // callback does its work.
                          open_ = true;
                          opened();
                        }});
  board_["ziuaText"].setNumber(day);
  showScore(score);
  showTotal();
  // Stars, verdict and next button may still show the previous day, so they are reset on each
  // opening.
  for (int number = 1; number <= starCount; ++number) {
    star(number).setScale(0);
  }
  board_["verdict"].stopAt(noVerdict);
  board_[nextButton].stopAt(grey);
  // Drops the handler of an earlier offerNext(), which would otherwise start that day's action
  // again.
  board_[nextButton].onPress(nullptr);
}

void Board::showScore(Coins score) { board_["scoreText2"].setNumber(score); }

void Board::showTotal() {
  // With a fixed total the player's own does not show: the tutorial board reads 5 whatever has
  // been earned.
  board_["totalscoreText2"].setNumber(kind_.fixedTotal.value_or(context_.progress.totalScore()));
}

// `stars` must not exceed starCount, the number tabla() resets; 0 shows the verdict alone. The
// delays are 0.2, 0.5 and 0.8 seconds, and each sound comes as its star reaches full size, at 0.4,
// 0.7 and 1.0. The sound callback captures no `this`, so it does not depend on the board.
void Board::praise(int stars) {
  constexpr double popSeconds = 0.2;
  board_["verdict"].stopAt(passed);
  for (int number = 1; number <= stars; ++number) {
    const double delay = 0.3 * number - 0.1;
    scene_.tween(star(number), {.scale = 1, .seconds = popSeconds, .ease = Ease::elasticOut, .delay = delay});
    // On the overlay's clock, so that the pops are heard out even if the player has left the screen.
    context_.stage.overlay().after(delay + popSeconds,
                                   [&sounds = context_.sounds] { sounds.play(Sound::minusSnd); });
  }
}

void Board::console() { board_["verdict"].stopAt(failed); }

void Board::leaveUnrated() { board_["verdict"].stopAt(unrated); }

void Board::offerNext(Action start) {
  board_[nextButton].stopAt(live);
  arm(nextButton, [this, start = std::move(start)] {
    context_.sounds.play(kind_.nextSound);
    // Passes a copy of `start`, which leaves the handler whole for another press.
    shrink(start);
  });
}

void Board::offerReplay(Action pressed, Action start) {
  board_[replayButton].setScale(1);
  arm(replayButton, [this, pressed = std::move(pressed), start = std::move(start)] {
    context_.sounds.play(Sound::butoaneSnd);
    // Runs before the board begins to shrink, whereas `start` waits until it is gone.
    pressed();
    shrink(start);
  });
}

// Looks at open_ when the button is pressed, not when it is armed, so a button can be armed before
// the board has grown.
void Board::arm(std::string_view button, Action action) {
  board_[button].onPress([this, action = std::move(action)] {
    if (open_) {
      action();
    }
  });
}

void Board::shrink(Action then) {
  // Cleared at once, not on landing, so a second press during the shrinking cannot start anything
  // twice.
  open_ = false;
  scene_.tween(veil_, {.alpha = 0, .seconds = growingSeconds, .ease = Ease::in});
  scene_.tween(board_,
               {.scale = 0, .seconds = growingSeconds, .ease = kind_.shrinking, .then = std::move(then)});
}

// The board is hidden but stays open, so its buttons act again as soon as `back` shows it. The
// total is read afresh then, because a purchase lowers it.
void Board::cover(Panel& panel) {
  board_.setVisible(false);
  panel.open({.back =
                  [this] {
                    board_.setVisible(true);
                    showTotal();
                  },
              .home = context_.toCover});
}

Clip& Board::star(int number) { return board_[fmt::format("steatablita{}", number)]; }

}  // namespace traybien
