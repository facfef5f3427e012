#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace traybien {

template <auto Free>
struct FreedBy {
  void operator()(auto* resource) const { Free(resource); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, FreedBy<SDL_FreeSurface>>;
using TexturePtr = std::unique_ptr<SDL_Texture, FreedBy<SDL_DestroyTexture>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, FreedBy<SDL_DestroyRenderer>>;

/// Hands on what SDL made, or throws a line that says what could not be done, and SDL's reason.
template <typename Resource>
Resource* made(Resource* resource, const std::string& attempt) {
  if (resource == nullptr) {
    throw std::runtime_error("cannot " + attempt + ": " + SDL_GetError());
  }
  return resource;
}

}  // namespace traybien
