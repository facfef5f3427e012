#pragma once

#include <functional>
#include <string_view>

#include "runtime/stage.h"
#include "shell/board.h"

namespace traybien {

/// The guided day: one scripted serve, moved on by taps where the hint points. It has no patience and no
/// score, and all that lasts of it is the mark that it was entered.
class Tutorial {
public:
  /// `dropCoins` lets the kitchen's coins fall; whoever owns them calls coinsTapped() and money2().
  Tutorial(Stage& stage, Progress& progress, Sounds& sounds, Board& board, std::function<void()> dropCoins,
           std::function<void()> toFirstDay);

  void coinsTapped();
  /// The coins are cashed: shows the score and opens the board.
  void money2();

private:
  /// The start sign has left: the customer sets off.
  void red3();
  /// The customer's walk, watched in every tick.
  void omtutFrame();
  /// The hint, watched in every tick: wherever it waits for a tap, its tap area is armed.
  void indice2Frame();
  /// The hint was tapped while it waited on this frame.
  void indiceBtn(int frame);
  void putOnTray(std::string_view picture, std::string_view part);
  void stack(std::string_view picture, std::string_view layer);
  /// The tray is picked up.
  void tavatutBtn();
  /// The tray is let go.
  void tavatutBtn2();
  void grow(Clip& clip, std::function<void()> then = nullptr);

  Scene& scene_;
  Pointer& pointer_;
  Sounds& sounds_;
  Board& board_;
  std::function<void()> dropCoins_;
  std::function<void()> toFirstDay_;
  Clip& omtutorial_;    ///< the customer
  Clip& indice2_;       ///< the hint
  Clip& tavatutorial_;  ///< the tray
  bool walkingIn_ = false;
};

}  // namespace traybien
