#pragma once

#include "runtime/audio.h"
#include "runtime/random.h"

namespace traybien {

enum class Sound {
  butoaneSnd,      ///< a button
  click1,          ///< a day button, or a step of the tutorial
  dapaginaSnd,     ///< a page turns
  meniuSnd,        ///< a bread selector
  grabSnd,         ///< something is picked up
  obiecteSnd,      ///< a filling lands
  ketchupSnd,      ///< a bottle squirts
  cafeaSnd,        ///< a machine pours
  countSnd,        ///< a refill is paid
  minusSnd,        ///< the pop of a finished refill, a ready cup or a star
  cadSnd,          ///< coins fall
  gunoiSnd,        ///< the bin
  coinSnd,         ///< the coins are tapped
  banincasatiSnd,  ///< the coins are cashed
  iupiSnd,         ///< the tutorial's customer cheers
  salutare,        ///< the tutorial's customer says hello
};

/// The families of the customers' voice lines.
enum class Voice {
  ajunge,     ///< arriving
  asteptare,  ///< tired of waiting
  nervos,     ///< angry
  bucuros,    ///< happy
};

/// The game's effects, voices and footsteps. The music toggle silences none of them.
class Sounds {
public:
  Sounds(Audio& audio, Random& random) : audio_(audio), random_(random) {}

  /// Throws AssetError if a sound is missing or broken.
  void loadAll();

  void play(Sound sound);
  /// Plays one line of the family, at random.
  void say(Voice voice);
  void walk(int steps);
  /// Stops the footsteps that began last; earlier ones run out by themselves.
  void stopWalking() { audio_.stop(footsteps_); }

private:
  Audio& audio_;
  Random& random_;
  Audio::Playback footsteps_ = Audio::Playback::none;
};

}  // namespace traybien
