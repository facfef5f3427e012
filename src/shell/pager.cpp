/*
 * Steps a group of clips through their frames together, and after each turn swaps the arrows for
 * their greyed twins where no page is left.
 */
#include "shell/pager.h"

namespace traybien {

Pager::Pager(std::vector<Clip*> paged, Arrow back, Arrow forward, Sounds& sounds)
    : paged_(std::move(paged)), back_(back), forward_(forward), sounds_(sounds) {
  back_.live.onPress([this] { turn(-1); });
  forward_.live.onPress([this] { turn(1); });
  sageti();
}

void Pager::turn(int pages) {
  sounds_.play(Sound::dapaginaSnd);
  for (Clip* clip : paged_) {
    // No range check here: it relies on sageti() having hidden the live arrow at either end.
    clip->stopAt(clip->frame() + pages);
  }
  sageti();
}

void Pager::sageti() {
  const auto show = [](const Arrow& arrow, bool live) {
    arrow.live.setVisible(live);
    arrow.greyed.setVisible(!live);
  };
  // The first clip speaks for the group, so there must be one, and the others need as many frames.
  // On frame 1 of 3, back is greyed and forward live.
  show(back_, paged_.front()->frame() > 1);
  show(forward_, !paged_.front()->onLastFrame());
}

}  // namespace traybien
