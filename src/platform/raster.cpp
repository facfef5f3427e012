/*
 * Turns SVG art and plain bitmaps into pixel surfaces, and those into textures. Art is drawn over
 * the whole pixels that cover its box, by rewriting the SVG's root tag with that area and size
 * before SDL_image loads it. Offset, scale and opacity travel with the raster to the tile, for
 * placing and blending it.
 */
#include "platform/raster.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "runtime/art_library.h"

namespace traybien {
namespace {

constexpr Uint32 pixelFormat = SDL_PIXELFORMAT_ARGB8888;

SurfacePtr converted(SDL_Surface& surface, Uint32 format) {
  return SurfacePtr(made(SDL_ConvertSurfaceFormat(&surface, format, 0), "convert a picture"));
}

/// The rasteriser's rounding leaves solid gradients a hair short of full alpha.
bool isOpaque(const SDL_Surface& surface) {
  // Reads the rows as one run, since rows of 32-bit pixels need no padding. The pixels must be
  // ARGB, with alpha in the top byte.
  const std::span pixels(static_cast<const Uint32*>(surface.pixels),
                         static_cast<std::size_t>(surface.w) * static_cast<std::size_t>(surface.h));
  return std::ranges::all_of(pixels, [](Uint32 pixel) { return pixel >> 24U >= 250; });
}

// A box from 0.5 to 10.2 at scale 2 covers pixels 1 to 21, so 20 of them. The slack keeps a
// rounding error such as 20.0000000001 from adding a pixel, and no side falls below 1.
SDL_Rect wholePixelsRound(const Box& box, double scale) {
  constexpr double slack = 1e-6;
  const auto left = static_cast<int>(std::floor(box.left * scale + slack));
  const auto top = static_cast<int>(std::floor(box.top * scale + slack));
  return {left, top, std::max(1, static_cast<int>(std::ceil(box.right * scale - slack)) - left),
          std::max(1, static_cast<int>(std::ceil(box.bottom * scale - slack)) - top)};
}

}  // namespace

Tile::Tile(SDL_Renderer& renderer, const Raster& raster)
    : texture(made(SDL_CreateTextureFromSurface(&renderer, raster.surface.get()), "make a texture")),
      pixels{raster.offset.x, raster.offset.y, raster.surface->w, raster.surface->h},
      scale(raster.scale),
      opaque(raster.opaque) {
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
}

Raster rasterise(const Art& art, double scale) {
  const SDL_Rect pixels = wholePixelsRound(art.box, scale);
  std::string svg = readAsset(art.file);
  // Without a root tag the position becomes the string's end, which replace() accepts; npos would
  // make it throw.
  const auto root = std::min(svg.find("<svg"), svg.size());
  // The view box follows the whole pixels, not the art's box, so that one art unit comes out as
  // scale pixels.
  svg.replace(
      root, svg.find('>', root) - root,
      fmt::format(R"(<svg viewBox="{:.5f} {:.5f} {:.5f} {:.5f}" width="{}" height="{}")", pixels.x / scale,
                  pixels.y / scale, pixels.w / scale, pixels.h / scale, pixels.w, pixels.h));

  const std::unique_ptr<SDL_RWops, FreedBy<SDL_RWclose>> source(
      SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
  const SurfacePtr drawn(
      made(IMG_LoadSizedSVG_RW(source.get(), pixels.w, pixels.h), "draw " + art.file.string()));
  Raster raster{converted(*drawn, pixelFormat), {pixels.x, pixels.y}, scale};
  // Must come before the conversion below, which drops the alpha that this reads.
  raster.opaque = isOpaque(*raster.surface);
  if (raster.opaque) {
    // In the screen's own format, software drawing copies whole rows instead of converting each pixel.
    raster.surface = converted(*raster.surface, SDL_PIXELFORMAT_RGB888);
  }
  return raster;
}

Raster rasterise(const Bitmap& bitmap) {
  Raster raster{blankSurface(bitmap.width, bitmap.height)};
  SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(), bitmap.width * 4,
                    pixelFormat, raster.surface->pixels, raster.surface->pitch);
  return raster;
}

SurfacePtr blankSurface(int width, int height) {
  return SurfacePtr(
      made(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixelFormat), "make a surface"));
}

}  // namespace traybien
