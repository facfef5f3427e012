/*
 * Fills a surface with one colour and encodes it in memory, so that tests get real picture bytes
 * without a file. Both public functions pass their own SDL_image saver to encoded().
 */
#include "support/test_pictures.h"

#include <SDL_image.h>

#include "platform/sdl.h"

namespace traybien {
namespace {

std::string encoded(int width, int height, Colour colour, int (*save)(SDL_Surface*, SDL_RWops*)) {
  const SurfacePtr surface(
      made(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), "make a surface"));
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, colour.red, colour.green, colour.blue));
  std::string bytes(std::size_t{1} << 20U, '\0');  // ample for one colour
  const std::unique_ptr<SDL_RWops, FreedBy<SDL_RWclose>> target(
      SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
  if (save(surface.get(), target.get()) != 0) {
    throw std::runtime_error(SDL_GetError());
  }
  // The position after saving is the number of bytes written, so this cuts off the unused rest of
  // the buffer.
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(target.get())));
  return bytes;
}

}  // namespace

std::string plainPng(int width, int height, Colour colour) {
  // The 0 tells SDL_image to leave the target open: encoded() still asks for its position and
  // closes it afterwards.
  return encoded(width, height, colour,
                 [](SDL_Surface* surface, SDL_RWops* target) { return IMG_SavePNG_RW(surface, target, 0); });
}

std::string plainJpeg(int width, int height, Colour colour) {
  return encoded(width, height, colour, [](SDL_Surface* surface, SDL_RWops* target) {
    return IMG_SaveJPG_RW(surface, target, 0, 95);
  });
}

}  // namespace traybien
