/*
 * Plays one looping state of on or off for the tune, shared by two toggle buttons. pause() stores
 * the position from which muzica() and toggle() resume, while wake() starts from the beginning.
 */
#include "shell/music.h"

namespace traybien {
namespace {

constexpr std::string_view bgSnd = "bgSnd";

}  // namespace

Music::Music(Scene& overlay, Audio& audio)
    : audio_(audio), toggles_{&overlay["sunet_btn"], &overlay["setings.sunetsetari"]} {
  for (Clip* button : toggles_) {
    button->on(Clip::Event::click, [this] { toggle(); });
  }
}

void Music::muzica() {
  if (on_) {
    audio_.stopAll();
    audio_.playMusic(bgSnd, lastPosition_);
  }
}

void Music::pause() {
  // Read before the stop, which may lose the position.
  lastPosition_ = audio_.musicPosition();
  audio_.stopMusic();
}

void Music::wake() {
  if (on_) {
    audio_.playMusic(bgSnd, {});
  }
}

void Music::toggle() {
  on_ = !on_;
  for (Clip* button : toggles_) {
    // Both buttons change together, whichever was pressed: frame 1 is on, frame 2 off.
    button->stopAt(on_ ? 1 : 2);
  }
  if (on_) {
    audio_.playMusic(bgSnd, lastPosition_);
  } else {
    pause();
  }
}

}  // namespace traybien
