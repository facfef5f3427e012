#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "runtime/stage.h"
#include "shell/links.h"
#include "shell/pager.h"
#include "shell/panel.h"
#include "shell/progress.h"

namespace traybien {

/// What sets the day's board and the tutorial's apart.
struct BoardKind {
  std::string_view clip;
  double delay;  ///< seconds before it grows
  Ease shrinking;
  Sound nextSound;
  std::optional<Coins> fixedTotal;  ///< shown in place of the player's own
};

inline constexpr BoardKind dayBoard{"tablita2", 0, Ease::elasticIn, Sound::butoaneSnd, std::nullopt};
inline constexpr BoardKind tutorialBoard{"tablita1", 1, Ease::bounceIn, Sound::click1, 5};

/// The board that ends a day or the tutorial, with its shop window and its way into the settings panel.
/// Its buttons act only while it stands fully open.
class Board {
public:
  using Action = std::function<void()>;

  /// What every board needs of the rest of the game.
  struct Context {
    Stage& stage;
    Progress& progress;
    Sounds& sounds;
    Links& links;
    Panel& settingsPanel;
    Action toCover;
    Action toCalendar;
  };

  /// `magazin` brings the shop's price tags up to date.
  Board(const BoardKind& kind, const Context& context, Action magazin);

  /// The board: grows it, without stars and with the next-day button grey, and then runs `opened`.
  void tabla(int day, Coins score, Action opened);

  void showScore(Coins score);
  void showTotal();
  /// Says that the day is passed, and pops its stars one after another.
  void praise(int stars);
  /// Says that the day is failed.
  void console();
  /// Says that the calendar's days are done, and this one has no rating.
  void leaveUnrated();

  /// Makes the next-day button live: it shrinks the board, and then `start` runs.
  void offerNext(Action start);
  /// The same for the replay button, which is not there until this is called. `pressed` runs at once.
  void offerReplay(Action pressed, Action start);

private:
  void arm(std::string_view button, Action action);
  void shrink(Action then);
  void cover(Panel& panel);
  Clip& star(int number);

  const BoardKind& kind_;
  Context context_;
  Scene& scene_;
  Clip& board_;
  Clip& veil_;
  Panel shopWindow_;
  Pager shopPages_;
  bool open_ = false;
};

}  // namespace traybien
