/*
 * Shows and hides a window whose two buttons lead to exits that its current opener supplies. The
 * buttons are wired once and look the exit up at the press.
 */
#include "shell/panel.h"

namespace traybien {

Panel::Panel(Clip& body, std::string_view backButton, std::string_view homeButton, Sounds& sounds)
    : body_(body) {
  const auto leaveBy = [this, &sounds](std::function<void()> Exits::*exit) {
    return [this, &sounds, exit] {
      sounds.play(Sound::butoaneSnd);
      // Copied first, because close() empties exits_. Closing before leaving also lets the exit
      // open the panel anew.
      const auto leave = exits_.*exit;
      close();
      leave();
    };
  };
  body_[backButton].onPress(leaveBy(&Exits::back));
  body_[homeButton].onPress(leaveBy(&Exits::home));
  close();
}

void Panel::open(Exits exits) {
  exits_ = std::move(exits);
  body_.setVisible(true);
}

void Panel::close() {
  exits_ = {};
  body_.setVisible(false);
}

}  // namespace traybien
