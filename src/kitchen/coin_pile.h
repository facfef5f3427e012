#pragma once

#include <functional>

#include "runtime/scene.h"
#include "shell/sounds.h"

namespace traybien {

/// The coins that fall onto the counter after a right serve, lie there, and fly to the score when tapped.
/// It is only the show: what they are worth is the till's business.
class CoinPile {
public:
  struct Behaviour {
    double lastFlight;  ///< seconds that the third coin takes
    std::function<void()> tapped{};
    std::function<void()> cashed{};
  };

  CoinPile(Scene& scene, Sounds& sounds, Behaviour behaviour);

  void drop();
  void hide() { banuti5_.setVisible(false); }
  /// Whether tapped coins are still on their way to the score.
  bool flying() const { return flights_ > 0; }

private:
  /// The job: the fallen coins become the pile.
  void treaba();
  void arm();
  /// The pile is tapped: its coins fly to the score.
  void banuti5Btn();

  Scene& scene_;
  Sounds& sounds_;
  Behaviour behaviour_;
  Clip& banuti5_;  ///< five little coins: the pile
  int flights_ = 0;
};

}  // namespace traybien
