// The game's speed without a window, played by the tests' cook. docs/speed.md explains the figures.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "menus/catalogue.h"
#include "platform/painter.h"
#include "support/cook.h"

namespace traybien {
namespace {

using Time = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int lastDay = 54;

/// The window's painter on SDL's software renderer, at the stage's own size.
class Screen {
public:
  /// Gets all the art ready, as the window does while the preloader and the cover show.
  void prepare(Player& player) {
    painter_.prepare(player.game().application().prepare());
    while (painter_.preparing()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      painter_.refresh();
    }
  }

  void draw(Player& player) {
    painter_.paint(player.game().application().picture(0.5));
    SDL_RenderFlush(renderer_.get());
  }

  /// A texture of one solid colour that is as large as the screen.
  TexturePtr plain(Uint32 format) {
    const SurfacePtr surface = screenful(format);
    SDL_FillRect(surface.get(), nullptr, 0xffd04030);
    return TexturePtr(made(SDL_CreateTextureFromSurface(renderer_.get(), surface.get()), "make a texture"));
  }

  void copy(const TexturePtr& texture) {
    SDL_RenderCopy(renderer_.get(), texture.get(), nullptr, nullptr);
    SDL_RenderFlush(renderer_.get());
  }

private:
  static SurfacePtr screenful(Uint32 format) {
    return SurfacePtr(made(SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, format), "make a surface"));
  }

  SurfacePtr surface_ = screenful(SDL_PIXELFORMAT_RGB888);
  RendererPtr renderer_{made(SDL_CreateSoftwareRenderer(surface_.get()), "make a renderer")};
  Painter painter_{*renderer_, realStage().art("ui/surround")};
};

/// The last day with every upgrade: three customers wait, and a full tray is being dragged.
class BusyKitchen {
public:
  BusyKitchen() {
    player_.startDay(lastDay);
    Cook cook(player_);
    cook.build(menuNumbered(player_.order(cook.waitForOrder()).value_or(1)).items());
    player_.waitUntil([this] { return busy(); });
    player_.game().down(player_.centre("element"));
  }

  Player& player() { return player_; }
  bool busy() { return player_.order(1) && player_.order(2) && player_.order(3); }

  void tick() {
    player_.game().move({300.0 + ++ticks_ % 200, 240});
    player_.game().tick();
  }

private:
  Player player_{Saves::before(lastDay, true)};
  int ticks_ = 0;
};

template <typename Work>
double secondsFor(Work work) {
  const auto start = Time::now();
  work();
  return Seconds(Time::now() - start).count();
}

double residentMegabytes() {
  double mapped = 0;
  double resident = 0;
  std::ifstream("/proc/self/statm") >> mapped >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

double heapMegabytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

void busyTick(benchmark::State& state) {
  std::optional<BusyKitchen> kitchen;
  for ([[maybe_unused]] auto iteration : state) {
    if (!kitchen || !kitchen->busy()) {
      kitchen.emplace();
    }
    state.SetIterationTime(secondsFor([&] { kitchen->tick(); }));
  }
}

/// Each drawing is followed by a plain copy, so that both meet the same load on the machine.
void busyDrawing(benchmark::State& state, Uint32 copyFormat) {
  BusyKitchen kitchen;
  kitchen.tick();
  Screen screen;
  screen.draw(kitchen.player());
  const TexturePtr plain = screen.plain(copyFormat);
  double drawing = 0;
  double copying = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const double seconds = secondsFor([&] { screen.draw(kitchen.player()); });
    state.SetIterationTime(seconds);
    drawing += seconds;
    copying += secondsFor([&] { screen.copy(plain); });
  }
  state.counters["copy_ms"] = {copying * 1e3, benchmark::Counter::kAvgIterations};
  state.counters["copies"] = drawing / copying;
}

/// The time of every frame from the preloader to the last star of a day's board. A frame is all that happens
/// from one tick to the next: the presses, the tick, the saves and the drawing.
std::vector<double> framesOfDay(int day) {
  Player player(Saves::before(day, day == lastDay));
  Screen screen;
  screen.prepare(player);

  std::vector<double> frames;
  auto last = Time::now();
  player.game().stage().overlay().everyTick([&] {
    screen.draw(player);
    const auto now = Time::now();
    frames.push_back(Seconds(now - std::exchange(last, now)).count());
  });
  player.wait(3 * ticksPerSecond);
  player.openMap();
  player.wait(1);
  player.startDay(day);
  Cook(player).playDay();
  player.wait(5 * ticksPerSecond);
  return frames;
}

/// A day plays the same each time, so a frame's best of three runs leaves out what other programs cost it.
void worstFrame(benchmark::State& state) {
  const auto day = static_cast<int>(state.range(0));
  for ([[maybe_unused]] auto iteration : state) {
    std::vector<double> best = framesOfDay(day);
    double worstOfAll = std::ranges::max(best);
    for (int run = 2; run <= 3; ++run) {
      const std::vector<double> frames = framesOfDay(day);
      worstOfAll = std::max(worstOfAll, std::ranges::max(frames));
      std::ranges::transform(best, frames, best.begin(), std::ranges::min);
    }
    const auto worst = std::ranges::max_element(best);
    state.SetIterationTime(*worst);
    state.counters["at_frame"] = static_cast<double>(worst - best.begin());
    state.counters["frames"] = static_cast<double>(best.size());
    state.counters["unfiltered_ms"] = worstOfAll * 1e3;
  }
}

/// Every day in one run of the game, drawn once a second.
void campaignMemory(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    Player player(Saves::before(lastDay, true));
    Screen screen;
    screen.prepare(player);
    player.game().stage().overlay().everyTick([&, ticks = 0]() mutable {
      if (++ticks % ticksPerSecond == 0) {
        screen.draw(player);
      }
    });
    for (int day = 1; day <= lastDay; ++day) {
      player.startDay(day);
      Cook(player).playDay();
      player.wait(5 * ticksPerSecond);
      player.tap("tablita2.butonlvltablita");
      player.events();
      if (day == 1 || day % 18 == 0) {
        state.counters[fmt::format("day{:02}_heap_MB", day)] = heapMegabytes();
        state.counters[fmt::format("day{:02}_resident_MB", day)] = residentMegabytes();
      }
    }
  }
}

// Memory comes first, before the others have left freed blocks in the heap for it to grow into.
BENCHMARK(campaignMemory)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(busyTick)->Iterations(5000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(busyDrawing, rawCopy, SDL_PIXELFORMAT_RGB888)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(busyDrawing, alphaCopy, SDL_PIXELFORMAT_ARGB8888)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(worstFrame)->Arg(1)->Arg(lastDay)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace traybien
