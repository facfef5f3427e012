#pragma once

#include <functional>
#include <string_view>

#include "runtime/clip.h"
#include "shell/sounds.h"

namespace traybien {

/// What the shop window and the settings panel have in common: each shows in place of a board, and has a
/// button back to that board and one to the cover.
class Panel {
public:
  struct Exits {
    std::function<void()> back;
    std::function<void()> home;
  };

  Panel(Clip& body, std::string_view backButton, std::string_view homeButton, Sounds& sounds);

  /// Shows it on behalf of the board whose exits these are.
  void open(Exits exits);
  /// Hides it and forgets that board.
  void close();

private:
  Clip& body_;
  Exits exits_;
};

}  // namespace traybien
