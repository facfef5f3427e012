/*
 * Shows three coins falling, lying as a pile and flying off when tapped. drop() starts the falls,
 * treaba() swaps the fallen coins for the piled ones when the last has landed, and banuti5Btn()
 * sends the pile to the score and then calls cashed. The falling and the piled coins are separate
 * clips, so new coins can fall while earlier ones still lie there or fly.
 */
#include "kitchen/coin_pile.h"

#include <array>

namespace traybien {
namespace {

// One coin's two clips: the one that falls, with its landing place and the height it waits at, and
// its twin in the pile, placed relative to the pile. The delay staggers both the fall and the
// flight.
struct Coin {
  std::string_view falling;
  Point landing;
  double parkedY;
  std::string_view piled;
  Point inPile;
  double delay;
};

constexpr std::array<Coin, 3> coins{{
    {"b1", {514, 228}, -47, "g1", {-7.65, -13.85}, 0},
    {"b2", {510, 219}, -39, "g2", {-6.6, -5.6}, 0.1},
    {"b3", {509, 211}, -30, "g3", {-3.05, 2.95}, 0.2},
}};

/// The score, as seen from the pile.
constexpr Point scorePlace{-402, -173};

}  // namespace

CoinPile::CoinPile(Scene& scene, Sounds& sounds, Behaviour behaviour)
    : scene_(scene), sounds_(sounds), behaviour_(std::move(behaviour)), banuti5_(scene["banuti5"]) {
  hide();
}

void CoinPile::drop() {
  for (const Coin& coin : coins) {
    Tween fall{.to = coin.landing, .seconds = 0.3, .ease = Ease::linear, .delay = coin.delay};
    // The last coin has the longest delay and lands at 0.2 + 0.3 = 0.5 seconds, when the others
    // are down, so it alone triggers the swap.
    if (&coin == &coins.back()) {
      fall.then = [this] { treaba(); };
    }
    scene_.tween(scene_[coin.falling], std::move(fall));
  }
  arm();
}

void CoinPile::treaba() {
  for (const Coin& coin : coins) {
    scene_[coin.falling].moveTo({coin.landing.x, coin.parkedY});
    Clip& piled = banuti5_[coin.piled];
    // An earlier flight leaves the piled coins hidden at the score, so each is put back in its
    // place before it shows.
    piled.moveTo(coin.inPile);
    piled.setVisible(true);
  }
  banuti5_.setVisible(true);
  scene_["plus5"].playFrom(2);
  // Again, in case the old pile was tapped while these fell: coins on show always answer a tap.
  arm();
}

void CoinPile::arm() {
  banuti5_.onPress([this] { banuti5Btn(); });
}

void CoinPile::banuti5Btn() {
  // Taken off before anything else, so that a second tap cannot cash the same coins again.
  banuti5_.onPress(nullptr);
  sounds_.play(Sound::coinSnd);
  // A count and not a flag, because the pile can be armed and tapped again before the first flight
  // ends.
  ++flights_;
  // tapped may be left empty, but cashed is called unchecked and must be set.
  if (behaviour_.tapped) {
    behaviour_.tapped();
  }
  for (const Coin& coin : coins) {
    Clip& piled = banuti5_[coin.piled];
    const bool last = &coin == &coins.back();
    scene_.tween(piled, {.to = scorePlace,
                         .seconds = last ? behaviour_.lastFlight : 0.2,
                         .ease = Ease::elasticIn,
                         .delay = coin.delay,
                         .then = [this, &piled, last] {
                           piled.setVisible(false);
                           if (last) {
                             // Lowered before cashed() runs, so that the callback no longer finds
                             // this flight in flying().
                             --flights_;
                             sounds_.play(Sound::banincasatiSnd);
                             behaviour_.cashed();
                           }
                         }});
  }
}

}  // namespace traybien
