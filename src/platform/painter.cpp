/*
 * Draws a list of sprites in order, scaled to the viewport, after painting the surround where the
 * stage leaves room. Pictures, texts and photos become tiles and end in paintTile(), while fills
 * are drawn directly. Picture tiles live in the cache with its worker; text and photo tiles live
 * here, stamped with the count of paint() calls. refresh() must run after the output changes size,
 * since the viewport and the scale of pictures and texts come from it.
 */
#include "platform/painter.h"

#include <algorithm>
#include <cmath>

namespace traybien {
namespace {

// Counted in calls of paint(): a text last drawn in the 10th survives the 130th and goes in the
// 131st, where 131 - 10 exceeds 120.
constexpr unsigned long picturesToKeepUnused = 120;

Uint8 alphaOf(const Pose& pose) { return static_cast<Uint8>(std::lround(std::min(pose.alpha, 1.0) * 255)); }

SDL_FRect rectOf(const Box& box) {
  return {static_cast<float>(box.left), static_cast<float>(box.top), static_cast<float>(box.width()),
          static_cast<float>(box.height())};
}

// Rounds the edges, not the size, so that boxes sharing an edge still meet: 10.4 to 20.6 becomes
// 10 to 21.
Box snapped(const Box& box) {
  return {std::round(box.left), std::round(box.top), std::round(box.right), std::round(box.bottom)};
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer, const Art& surround)
    : renderer_(renderer), surround_(surround), pictures_(renderer) {
  // Sets the scale before the first prepare(), which would otherwise queue art at scale 1.
  refresh();
}

void Painter::prepare(const DrawList& sprites) {
  for (const Sprite& sprite : sprites) {
    if (const auto* picture = std::get_if<Picture>(&sprite.look)) {
      pictures_.prepare(*picture->art, sprite.detail);
    } else if (const auto* lettering = std::get_if<Lettering>(&sprite.look)) {
      typesetter_.font(*lettering->style);
    }
  }
}

bool Painter::refresh() {
  SDL_Point output{};
  SDL_GetRendererOutputSize(&renderer_, &output.x, &output.y);
  const bool resized = output.x != output_.x || output.y != output_.y;
  if (resized) {
    output_ = output;
    viewport_ = Viewport(output.x, output.y);
    pictures_.setScale(viewport_.scale);
    // Texts are keyed without the window's scale, so old ones would be found again at the wrong
    // size. Photos keep their bitmap's own pixels and can stay.
    texts_.clear();
  }
  // collect() stands first so that it runs even after a resize.
  return pictures_.collect() || resized;
}

void Painter::forget() {
  pictures_.forget();
  texts_.clear();
  photos_.clear();
}

void Painter::paint(const DrawList& picture) {
  ++painted_;
  if (viewport_.width != output_.x || viewport_.height != output_.y) {
    paintSurround();
  }
  const SDL_Rect stage{viewport_.left, viewport_.top, viewport_.width, viewport_.height};
  SDL_RenderSetClipRect(&renderer_, &stage);
  for (const Sprite& sprite : picture) {
    paintSprite(sprite);
  }
  SDL_RenderSetClipRect(&renderer_, nullptr);

  const auto stale = [this](const auto& entry) {
    return painted_ - entry.second.lastPainted > picturesToKeepUnused;
  };
  std::erase_if(texts_, stale);
  std::erase_if(photos_, stale);
}

void Painter::paintSurround() {
  // A whole number of pixels to the tile, so that the pattern has no seams.
  const double width = surround_.box.width();
  const Tile& tile = pictures_.tile(surround_, 1);
  // Follows the tile's own scale, which may lag behind the window's after a resize, so that the
  // source stays one repeat of the pattern. The least side of 8 pixels bounds the number of
  // copies.
  const auto side = static_cast<int>(std::max(8.0, std::round(width * tile.scale)));
  const SDL_Rect source{0, 0, side, side};
  const SDL_Rect stage{viewport_.left, viewport_.top, viewport_.width, viewport_.height};
  for (int y = 0; y < output_.y; y += side) {
    for (int x = 0; x < output_.x; x += side) {
      const SDL_Rect place{x, y, side, side};
      if (SDL_Rect covered{}; SDL_IntersectRect(&place, &stage, &covered) == SDL_FALSE ||
                              SDL_RectEquals(&covered, &place) == SDL_FALSE) {
        SDL_RenderCopy(&renderer_, tile.texture.get(), &source, &place);
      }
    }
  }
  // A dark frame 3 stage pixels wide, rounded up: 5 pixels at a scale of 1.5. The fill also covers
  // the stage's own area, beneath the sprites.
  const double rim = std::ceil(3 * viewport_.scale);
  paintFill(
      {{0x2a, 0x14, 0x0c}, {stage.x - rim, stage.y - rim, stage.x + stage.w + rim, stage.y + stage.h + rim}},
      Pose{});
}

void Painter::paintSprite(const Sprite& sprite) {
  const Pose pose =
      sprite.pose.within({static_cast<double>(viewport_.left), static_cast<double>(viewport_.top),
                          viewport_.scale, viewport_.scale});
  if (const auto* picture = std::get_if<Picture>(&sprite.look)) {
    // Tested in stage units before the cache is asked, so a picture out of sight is neither
    // rasterised nor counted as used.
    if (sprite.pose.apply(picture->art->box).overlaps(stageBox)) {
      paintTile(pictures_.tile(*picture->art, sprite.detail), pose);
    }
  } else if (const auto* lettering = std::get_if<Lettering>(&sprite.look)) {
    paintTile(tileOf(*lettering, sprite.detail), pose);
  } else if (const auto* fill = std::get_if<Fill>(&sprite.look)) {
    paintFill(*fill, pose);
  } else if (const auto* photo = std::get_if<Photo>(&sprite.look)) {
    paintPhoto(*photo, pose);
  }
}

void Painter::paintTile(const Tile& tile, const Pose& pose) {
  SDL_Texture* texture = tile.texture.get();
  const Uint8 alpha = alphaOf(pose);
  // A tile without transparency, drawn upright, can overwrite what lies below it, which costs less
  // than blending.
  const bool solid = tile.opaque && alpha == SDL_ALPHA_OPAQUE && pose.rotation == 0;
  SDL_SetTextureAlphaMod(texture, alpha);
  SDL_SetTextureBlendMode(texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

  // The origin sits on a whole pixel, so a tile at its own scale is copied pixel for pixel.
  const Point origin{std::round(pose.x), std::round(pose.y)};
  // The tile already holds tile.scale pixels to the art unit, so only the rest is left to stretch:
  // 1 for a sharp tile, 2 for one made at scale 1 and drawn at 2. Rotation is left to SDL, which
  // turns the target about the pivot.
  const Pose upright{origin.x, origin.y, pose.scaleX / tile.scale, pose.scaleY / tile.scale};
  const SDL_Rect& pixels = tile.pixels;
  const Box place = snapped(
      upright.apply(Box{static_cast<double>(pixels.x), static_cast<double>(pixels.y),
                        static_cast<double>(pixels.x + pixels.w), static_cast<double>(pixels.y + pixels.h)}));
  if (place.empty()) {
    return;
  }
  const SDL_FRect target = rectOf(place);
  const auto flip = static_cast<SDL_RendererFlip>((pose.scaleX < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) |
                                                  (pose.scaleY < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE));
  const SDL_FPoint pivot{static_cast<float>(origin.x - place.left), static_cast<float>(origin.y - place.top)};
  SDL_RenderCopyExF(&renderer_, texture, nullptr, &target, pose.rotation, &pivot, flip);
}

void Painter::paintFill(const Fill& fill, const Pose& pose) {
  const SDL_FRect target = rectOf(snapped(pose.apply(fill.box)));
  const Uint8 alpha = alphaOf(pose);
  SDL_SetRenderDrawBlendMode(&renderer_,
                             alpha == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(&renderer_, fill.colour.red, fill.colour.green, fill.colour.blue, alpha);
  SDL_RenderFillRectF(&renderer_, &target);
}

void Painter::paintPhoto(const Photo& photo, const Pose& pose) {
  // The key shares ownership of the bitmap, so its address cannot be reused while the tile is
  // kept.
  Passing& entry = photos_[photo.bitmap];
  entry.lastPainted = painted_;
  const Tile& tile = entry.tile ? *entry.tile : entry.tile.emplace(renderer_, rasterise(*photo.bitmap));
  const Pose stretched{photo.box.left, photo.box.top, photo.box.width() / tile.pixels.w,
                       photo.box.height() / tile.pixels.h};
  paintTile(tile, stretched.within(pose));
}

const Tile& Painter::tileOf(const Lettering& lettering, double detail) {
  Passing& entry = texts_[{lettering.style, detail, lettering.text}];
  entry.lastPainted = painted_;
  return entry.tile
             ? *entry.tile
             : entry.tile.emplace(renderer_, typesetter_.rasterise(lettering, detail * viewport_.scale));
}

}  // namespace traybien
