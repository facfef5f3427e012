/*
 * Starts the real program on a virtual desktop and works it with xdotool, then reads its log and
 * exit status. The constructor must find the window first, because every mouse command names it.
 * Stage points are turned into window pixels in one place, mouse().
 */
#include "support/game_window.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <utility>

#include "support/player.h"

namespace traybien {
namespace {

// In 1000 x 900 the stage is 1000 x 600, between bars of 150.
constexpr double scale = 1.25;
constexpr double bar = 150;

Command verbose(Command program) {
  program.emplace_back("--verbose");
  return program;
}

std::string pixel(double coordinate) { return std::to_string(std::lround(coordinate)); }

}  // namespace

GameWindow::GameWindow(const VirtualDesktop& desktop, Command program)
    : desktop_(desktop), process_(desktop.command(verbose(std::move(program)))) {
  // SDL may replace its first window while it sets up the drawing; the sound device is tried after that.
  const bool opened = eventually([this] {
    // The search waits for the first log line and so for the window that stays; --verbose is there
    // to make the program write one.
    window_ = log().empty() ? "" : desktop_.xdotool({"search", "--onlyvisible", "--name", "^Tray Bien$"});
    return !window_.empty();
  });
  if (!opened) {
    throw std::runtime_error(fmt::format("no window opened: {}", fmt::join(log(), "\n")));
  }
  desktop_.xdotool({"windowmove", window_, "40", "30", "windowsize", window_, "1000", "900"});
}

void GameWindow::mouse(Point at, const Command& action) const {
  // The stage's middle, {400, 240}, becomes 400 * 1.25 = 500 across and 240 * 1.25 + 150 = 450
  // down, the middle of the window.
  Command command{"mousemove", "--window", window_, pixel(at.x * scale), pixel(at.y * scale + bar)};
  command.insert(command.end(), action.begin(), action.end());
  desktop_.xdotool(command);
}

void GameWindow::click(Point at) const { mouse(at, {"click", "1"}); }

void GameWindow::doubleClick(Point at) const { mouse(at, {"click", "--repeat", "2", "--delay", "80", "1"}); }

void GameWindow::drag(Point from, Point to) const {
  mouse(from, {"mousedown", "1"});
  mouse(to, {"mouseup", "1"});
}

bool GameWindow::openMap() const {
  // Taken from the stage's own description, so the click follows the button if it is moved.
  const Point play = Clip(realStage().symbol("cover"))["butonplay"].bounds().centre();
  return eventually([&] {
    doubleClick(play);
    // Clicks made during the preloader are lost, so they are repeated until a line with just "0"
    // is logged.
    return std::ranges::count(log(), "0") > 0;
  });
}

int GameWindow::quit() {
  process_.signal(SIGTERM);
  return process_.wait();
}

}  // namespace traybien
