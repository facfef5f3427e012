#pragma once

#include "platform/sdl.h"
#include "runtime/look.h"

namespace traybien {

/// A drawing turned into pixels for one scale.
struct Raster {
  SurfacePtr surface;
  SDL_Point offset{};  ///< of its top left pixel from the drawing's origin
  double scale = 1;    ///< pixels to one unit of the drawing
  bool opaque = false;
};

/// The same, handed to a renderer.
struct Tile {
  Tile(SDL_Renderer& renderer, const Raster& raster);

  TexturePtr texture;
  SDL_Rect pixels;  ///< round the drawing's origin
  double scale;
  bool opaque;
};

/// Rasterises a picture with its origin on a pixel's corner, so that pictures drawn to fit each other still
/// do at any scale. Safe on any thread.
Raster rasterise(const Art& art, double scale);

Raster rasterise(const Bitmap& bitmap);

/// A clear surface in the format that both kinds of renderer take without converting.
SurfacePtr blankSurface(int width, int height);

}  // namespace traybien
