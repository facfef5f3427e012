/*
 * Turns SDL's mouse, finger and window events into pointer calls and activity changes for the
 * application. handle() maps positions from the window to the stage, then point() lets a single
 * source own the pointer from its press to its release. Window events change focus and visibility,
 * and losing either during a hold ends it by way of point() too.
 */
#include "platform/input.h"

#include "platform/viewport.h"

namespace traybien {

void Input::handle(const SDL_Event& event, SDL_Point window) {
  const Viewport viewport(window.x, window.y);
  // SDL repeats each finger as a made-up mouse, and can do the reverse: only the originals count.
  const auto mouse = [&](Phase phase, Uint32 which, double x, double y) {
    if (which != SDL_TOUCH_MOUSEID) {
      point(phase, std::nullopt, viewport.toStage({x, y}));
    }
  };
  const auto button = [&](Phase phase) {
    if (event.button.button == SDL_BUTTON_LEFT) {
      mouse(phase, event.button.which, event.button.x, event.button.y);
    }
  };
  const auto finger = [&](Phase phase) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (touch.touchId != SDL_MOUSE_TOUCHID) {
      // SDL gives a finger's place as a fraction of the window: 0.5 across a window 800 wide is
      // 400.
      point(phase, touch.fingerId,
            viewport.toStage({double{touch.x} * window.x, double{touch.y} * window.y}));
    }
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: button(Phase::down); break;
    case SDL_MOUSEBUTTONUP: button(Phase::up); break;
    case SDL_MOUSEMOTION: mouse(Phase::move, event.motion.which, event.motion.x, event.motion.y); break;
    case SDL_FINGERDOWN: finger(Phase::down); break;
    case SDL_FINGERUP: finger(Phase::up); break;
    case SDL_FINGERMOTION: finger(Phase::move); break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    default: break;
  }
}

void Input::point(Phase phase, Source source, Point at) {
  // With nothing held, a press takes the pointer and the mouse may hover; a finger's move or a
  // stray release is dropped. During a hold, other sources are ignored.
  if (!hold_) {
    if (phase == Phase::down) {
      hold_ = {source, at};
      application_.pointerDown(at);
    } else if (phase == Phase::move && !source) {
      application_.pointerMove(at);
    }
  } else if (hold_->source == source) {
    if (phase == Phase::up) {
      hold_.reset();
      application_.pointerUp(at);
    } else {
      // A second press from the holder counts as a move.
      hold_->at = at;
      application_.pointerMove(at);
    }
  }
}

void Input::handleWindow(const SDL_WindowEvent& event) {
  const bool wasActive = active();
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: visible_ = false; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: visible_ = true; break;
    default: break;
  }
  // Losing focus and then visibility changes active() once, so the application is told once.
  if (active() == wasActive) {
    return;
  }
  application_.setActive(active());
  if (hold_ && !active()) {
    // The real release may go to another window, and the pointer would stay held for good.
    point(Phase::up, hold_->source, hold_->at);
  }
}

}  // namespace traybien
