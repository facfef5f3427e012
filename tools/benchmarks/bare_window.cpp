// The yardstick for the game's window: SDL's default renderer showing one picture 60 times a second.

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/sdl.h"

int main() try {
  using namespace traybien;
  constexpr int width = 800;
  constexpr int height = 480;
  // Integer division gives 16,666 microseconds, a trace less than a sixtieth of a second.
  constexpr std::chrono::microseconds period(1'000'000 / 60);

  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window =
      made(SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0),
           "open a window");
  // The flags do not ask for vsync, so the sleep in the loop is there to set the pace.
  const RendererPtr renderer(made(SDL_CreateRenderer(window, -1, 0), "draw in the window"));
  const SurfacePtr surface(
      made(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), "make a surface"));
  SDL_FillRect(surface.get(), nullptr, 0xd04030);
  const TexturePtr picture(
      made(SDL_CreateTextureFromSurface(renderer.get(), surface.get()), "make a texture"));

  // Each deadline counts from the one before, not from the time of waking, so small delays do not
  // add up. After a stall, frames follow without a pause until they have caught up.
  for (auto next = std::chrono::steady_clock::now(); !SDL_QuitRequested();) {
    SDL_RenderCopy(renderer.get(), picture.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
    std::this_thread::sleep_until(next += period);
  }
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "bare_window: %s\n", error.what());
  return 1;
}
