#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "platform/picture_cache.h"
#include "platform/typesetter.h"
#include "platform/viewport.h"
#include "runtime/draw_list.h"

namespace traybien {

/// Draws the stage's pictures with an SDL renderer, sharp at the size of that renderer's output.
class Painter {
public:
  /// `surround` is tiled over whatever the stage leaves of the output.
  Painter(SDL_Renderer& renderer, const Art& surround);

  /// Gets these sprites' art ready in the background, and checks their fonts.
  void prepare(const DrawList& sprites);
  /// Catches up with the output's size and with art that has become ready. Tells whether the same
  /// picture might now look different.
  bool refresh();
  /// Whether there is art that refresh() has yet to take in.
  bool preparing() const { return pictures_.busy(); }
  void paint(const DrawList& picture);
  /// Drops every texture, for when the graphics card has lost them.
  void forget();

private:
  /// Texts and photos come and go, so their tiles are dropped when they have not been drawn for a while.
  struct Passing {
    std::optional<Tile> tile;
    unsigned long lastPainted = 0;
  };

  void paintSurround();
  void paintSprite(const Sprite& sprite);
  void paintTile(const Tile& tile, const Pose& pose);
  void paintFill(const Fill& fill, const Pose& pose);
  void paintPhoto(const Photo& photo, const Pose& pose);
  const Tile& tileOf(const Lettering& lettering, double detail);

  SDL_Renderer& renderer_;
  const Art& surround_;
  SDL_Point output_{};
  Viewport viewport_{0, 0};
  PictureCache pictures_;
  Typesetter typesetter_;
  std::map<std::tuple<const TextStyle*, double, std::string>, Passing> texts_;
  std::map<std::shared_ptr<const Bitmap>, Passing> photos_;
  unsigned long painted_ = 0;
};

}  // namespace traybien
