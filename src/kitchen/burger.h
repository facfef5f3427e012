#pragma once

#include <vector>

#include "menus/item.h"
#include "runtime/scene.h"

namespace traybien {

/// The picture of the burger on the tray: eighteen clips that lie on the stage itself, each with a home
/// position that neither a tween nor a drag can disturb.
class Burger {
public:
  explicit Burger(Scene& scene);

  void clear();
  void addBun();
  /// Puts the `nth` layer of its kind on top of the stack, under the top bun.
  void addLayer(Item layer, int nth);
  /// Moves every piece to this far from its home.
  void carry(Point offset);
  /// Takes all but the bottom bun out of sight until the next clear().
  void takeOff();

private:
  struct Piece {
    Clip* clip;
    Point rest;
    Point home;
  };

  Piece& ch1() { return pieces_.at(0); }  ///< the bottom bun
  Piece& ch2() { return pieces_.at(1); }  ///< the top bun
  void layOnTop(const Piece& piece) const;

  Scene& scene_;
  Clip& patrat_;  ///< square: an unseen marker of the stack's top
  std::vector<Piece> pieces_;
  int layers_ = 0;
  double surface_ = 0;  ///< where the drawn stack ends
};

/// The bouncy pop with which everything arrives on the tray.
inline Tween popIn(std::optional<Point> to = std::nullopt) {
  return {.to = to, .scale = 1, .seconds = 0.2, .ease = Ease::bounceOut};
}

}  // namespace traybien
