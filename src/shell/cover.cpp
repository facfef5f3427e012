/*
 * Starts the title screen's promotions and music and wires its two buttons.
 */
#include "shell/cover.h"

#include "shell/links.h"

namespace traybien {

// The handlers keep references to the services passed in, so these must outlive the scene's use of
// them.
void startCover(Scene& scene, Promotions& promotions, Music& music, Sounds& sounds, Browser& browser,
                std::function<void()> toCalendar) {
  promotions.requestBanner();
  promotions.startInterstitial();
  music.muzica();

  scene["butonplay"].on(Clip::Event::click, [&sounds, toCalendar = std::move(toCalendar)] {
    sounds.play(Sound::butoaneSnd);
    toCalendar();
  });

  Clip& moregames = scene["moregames"];
  moregames.on(Clip::Event::click, [&promotions, &sounds, &browser] {
    // The address is read at the press, and without one the press is silent.
    if (!promotions.moreGames().empty()) {
      sounds.play(Sound::butoaneSnd);
      browser.open(promotions.moreGames());
    }
  });
  const auto showMoreGames = [&moregames, &promotions] {
    showLink(moregames, !promotions.moreGames().empty());
  };
  // Called once now so the first picture is right, then every tick, so the button lights up when
  // an address arrives later.
  showMoreGames();
  scene.everyTick(showMoreGames);
}

}  // namespace traybien
