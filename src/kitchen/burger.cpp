/*
 * Stacks the burger from clips that already lie on the stage, by popping them in, raising them and
 * moving them. Each piece has a rest place, where clear() puts it, and a home, which changes as
 * the stack grows and from which carry() measures. surface_ follows the top edge of the drawn
 * stack, apart from the clips' own fixed steps. clear() comes before each new burger, since it
 * resets the homes, the layer count and the surface.
 */
#include "kitchen/burger.h"

#include <algorithm>
#include <array>

#include "menus/tray_contents.h"

namespace traybien {
namespace {

struct LayerClip {
  Item layer;
  int nth;
  std::string_view name;
  double restX;
  double stackX;
  double thickness;  ///< as drawn
};

constexpr auto layerClips = std::to_array<LayerClip>({
    {Item::ketchup2, 1, "ketchup2a", 337, 337, 2},
    {Item::mustar2, 1, "mustar2a", 336, 337, 2},
    {Item::branza, 1, "branza1a", 334, 334, 3},
    {Item::carne, 1, "carne1a", 335, 335, 7},
    {Item::rosii, 1, "rosii1a", 335, 335, 4},
    {Item::rosii, 2, "rosii2a", 335, 335, 4},
    {Item::rosii, 3, "rosii3a", 335, 335, 4},
    {Item::castraveti, 1, "castraveti1a", 335, 335, 3},
    {Item::castraveti, 2, "castraveti2a", 335, 335, 3},
    {Item::castraveti, 3, "castraveti3a", 335, 336, 3},
    {Item::ceapa, 1, "ceapa1a", 336, 336, 3},
    {Item::ceapa, 2, "ceapa2a", 336, 336, 3},
    {Item::ceapa, 3, "ceapa3a", 336, 336, 3},
    {Item::salata, 1, "salata1a", 333, 333, 4},
    {Item::salata, 2, "salata2a", 333, 333, 4},
    {Item::salata, 3, "salata3a", 333, 333, 4},
});

constexpr Point bottomBun{335, 232};
constexpr Point topBun{335, 211};
// The two buns come first in pieces_, so the layer in row n of the table is piece n + 2.
constexpr int bunHalves = 2;
/// The cut face of the bottom bun, as drawn.
constexpr double bunSurface = 240;

}  // namespace

Burger::Burger(Scene& scene)
    : scene_(scene),
      patrat_(scene["patrat"]),
      pieces_{{&scene["ch1"], bottomBun, bottomBun}, {&scene["ch2"], topBun, topBun}} {
  for (const LayerClip& row : layerClips) {
    const Point rest{row.restX, static_cast<double>(restHeight(row.layer))};
    pieces_.push_back({&scene[row.name], rest, rest});
  }
}

void Burger::clear() {
  for (Piece& piece : pieces_) {
    // A tween still running would go on changing the place or scale that is set below.
    scene_.cancelTweens(*piece.clip);
    piece.home = piece.rest;
    piece.clip->moveTo(piece.rest);
    // Hidden by scale rather than by visibility, so that popIn() can grow the piece; the
    // visibility is switched back on to undo takeOff().
    piece.clip->setScale(0);
    piece.clip->setVisible(true);
  }
  patrat_.moveTo(bottomBun);
  layers_ = 0;
  surface_ = bunSurface;
}

void Burger::addBun() {
  layOnTop(ch2());
  scene_.tween(*ch1().clip, popIn());
  scene_.tween(*ch2().clip, popIn());
}

void Burger::addLayer(Item layer, int nth) {
  const auto* row = std::ranges::find_if(
      layerClips, [&](const LayerClip& clip) { return clip.layer == layer && clip.nth == nth; });
  // The layer and number must have a row in the table. Without one the index is 2 + 16 = 18, just
  // past the last piece, and at() throws.
  Piece& piece = pieces_.at(static_cast<std::size_t>(bunHalves + (row - layerClips.begin())));
  piece.home = {row->stackX, static_cast<double>(settledHeight(++layers_))};
  // Laid on the old surface, so this has to come before the thickness is taken off. A carne on the
  // bare bun is drawn at 240 and leaves the surface at 233.
  layOnTop(piece);
  scene_.tween(*piece.clip, popIn(piece.home));
  patrat_.moveTo({bottomBun.x, piece.home.y - 1});
  surface_ -= row->thickness;

  const Point lift{0, isVegetable(layer) ? 2.0 : 1.0};
  ch2().home = ch2().home - lift;
  // Shifted from where it stands rather than set to its home, which keeps any offset that a drag
  // has given it.
  ch2().clip->moveTo(ch2().clip->position() - lift);
  // The new layer was raised above the top bun, so the bun is raised again and its drawing set on
  // the new surface. With its home at 210 and the surface at 233, the drawing is shifted by 23.
  layOnTop(ch2());
}

void Burger::layOnTop(const Piece& piece) const {
  piece.clip->raise();
  // The clips stand at fixed steps whatever they show, so each drawing is shifted onto the one below.
  (*piece.clip)["drawing"].moveTo({0, surface_ - piece.home.y});
}

void Burger::carry(Point offset) {
  for (const Piece& piece : pieces_) {
    // Measured from home and not from the present position, so repeated calls do not add up, and a
    // zero offset brings the burger back.
    piece.clip->glideTo(piece.home + offset);
  }
}

void Burger::takeOff() {
  for (const Piece& piece : pieces_) {
    piece.clip->setVisible(&piece == &ch1());
  }
}

}  // namespace traybien
