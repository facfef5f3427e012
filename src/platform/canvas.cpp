/*
 * Paints the game's pictures into a surface in memory, from which single pixels can be read or a
 * PNG file written. Call paint() first, since pixel() and save() see only what it has left there.
 */
#include "platform/canvas.h"

#include <SDL_image.h>

#include "platform/painter.h"

namespace traybien {

struct Canvas::Parts {
  Parts(int width, int height, const Art& surround)
      : surface(made(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
                     "make a canvas")),
        renderer(made(SDL_CreateSoftwareRenderer(surface.get()), "make a renderer")),
        painter(*renderer, surround) {}

  // The order matters: the renderer draws on the surface and the painter uses the renderer, so
  // each is destroyed before what it depends on.
  SurfacePtr surface;
  RendererPtr renderer;
  Painter painter;
};

Canvas::Canvas(int width, int height, const Art& surround)
    : parts_(std::make_unique<Parts>(width, height, surround)) {}

Canvas::~Canvas() = default;

void Canvas::paint(const DrawList& picture) {
  parts_->painter.paint(picture);
  // SDL may hold drawing commands back; flushing gets them into the surface before its memory is
  // read directly.
  SDL_RenderFlush(parts_->renderer.get());
}

Colour Canvas::pixel(int x, int y) const {
  const SDL_Surface& surface = *parts_->surface;
  Colour colour;
  SDL_GetRGB(static_cast<const Uint32*>(surface.pixels)[y * surface.w + x], surface.format, &colour.red,
             &colour.green, &colour.blue);
  return colour;
}

void Canvas::save(const std::filesystem::path& file) const {
  if (IMG_SavePNG(parts_->surface.get(), file.c_str()) != 0) {
    throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
  }
}

}  // namespace traybien
