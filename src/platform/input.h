#pragma once

#include <SDL_events.h>

#include <optional>

#include "runtime/application.h"

namespace traybien {

/// Hands a window's events to the application: the left mouse button or one finger as the pointer, whichever
/// came down first, and focus and visibility as being active.
class Input {
public:
  explicit Input(Application& application) : application_(application) {}

  /// `window` is the window's size in its own units, those of the mouse.
  void handle(const SDL_Event& event, SDL_Point window);
  bool active() const { return focused_ && visible_; }

private:
  enum class Phase { down, move, up };
  /// A finger, or with no value the mouse.
  using Source = std::optional<SDL_FingerID>;

  struct Hold {
    Source source;
    Point at;
  };

  void point(Phase phase, Source source, Point at);
  void handleWindow(const SDL_WindowEvent& event);

  Application& application_;
  std::optional<Hold> hold_;
  bool focused_ = true;
  bool visible_ = true;
};

}  // namespace traybien
