#include "playtest/driver.h"

#include <cmath>
#include <utility>

#include "app/main_object.h"

namespace traybien {

TimeOfDay Driver::TickClock::now() const {
  const auto seconds = static_cast<int>(sinceMidnight / ticksPerSecond);
  // The hour wraps at 24: 55,500 seconds give 15:25:00, and 86,400 give 0:00:00 again.
  return {seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
}

Driver::Driver(StageCatalogue& catalogue, const std::filesystem::path& assets, const Setup& setup)
    : catalogue_(catalogue), saveFolder_(setup.saveFolder), audio_(assets / "sounds"), random_(setup.random) {
  const auto [hours, minutes, seconds] = setup.startTime;
  // Set before the game is built and prepared, so that both already see the start time.
  clock_.sinceMidnight = ticksIn((hours * 60 + minutes) * 60 + seconds);
  game_ = std::make_unique<Main>(catalogue, saveFolder_, setup.settings,
                                 Main::Outside{audio_, browser_, clock_, *random_, log_});
  game_->prepare();
}

// Defined here because the header only declares Main, and unique_ptr needs the whole type to
// delete it.
Driver::~Driver() = default;

void Driver::tick(int ticks) {
  for (int done = 0; done < ticks; ++done) {
    // Clock and tune move first, so the game's own step sees the new time.
    ++clock_.sinceMidnight;
    audio_.tick();
    game_->tick();
  }
}

void Driver::down(Point at) { game_->pointerDown(at); }

void Driver::move(Point to) { game_->pointerMove(to); }

void Driver::up(Point at) { game_->pointerUp(at); }

void Driver::focus(bool active) { game_->setActive(active); }

std::string_view Driver::screen() const { return game_->label(); }

const Clip* Driver::find(std::string_view path) { return stage().find(path); }

Driver::Events Driver::events() {
  // Each exchange leaves an empty list behind, so nothing is reported twice.
  return {std::exchange(audio_.started, {}), std::exchange(log_.lines, {}),
          std::exchange(browser_.opened, {})};
}

std::vector<std::string> Driver::warnings() { return std::exchange(log_.warnings, {}); }

void Driver::shot(const std::filesystem::path& file, double scale) {
  // The canvas is kept while the scale stays the same. The stored scale starts at 0, so a first
  // shot at scale 1 makes one.
  if (std::exchange(canvasScale_, scale) != scale) {
    canvas_ = std::make_unique<Canvas>(std::lround(stageBox.width() * scale),
                                       std::lround(stageBox.height() * scale), catalogue_.art("ui/surround"));
  }
  canvas_->paint(game_->picture(1));
  canvas_->save(file);
}

Application& Driver::application() { return *game_; }

Stage& Driver::stage() { return game_->stage(); }

}  // namespace traybien
