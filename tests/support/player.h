#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "playtest/driver.h"
#include "support/temp_folder.h"

namespace traybien {

using Entries = std::map<std::string, double>;

/// What the two save files hold.
struct Saves {
  Entries zafrin{};
  Entries zafrin2{};

  /// A game past the tutorial with every day before `day` passed, and with or without all the upgrades.
  static Saves before(int day, bool upgraded = false);
  static Saves read(const std::filesystem::path& folder);
  void write(const std::filesystem::path& folder) const;
};

/// Somebody playing the real game on a fresh save folder, with the pointer alone. Whatever a player could not
/// do, such as tapping a clip that does not show, throws.
class Player {
public:
  explicit Player(const Saves& saves = {}, Settings settings = {}, std::uint64_t seed = 1);
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;
  ~Player();

  Driver& game() { return *driver_; }
  /// Closes the game and launches it again.
  void restart();
  const std::filesystem::path& saveFolder() const { return folder_.path(); }
  /// Read from the files, so only what has been written.
  Saves saved() const { return Saves::read(saveFolder()); }

  // Looking.

  const Clip& clip(std::string_view path);
  bool shown(std::string_view path) { return clip(path).shown(); }
  int frame(std::string_view path) { return clip(path).frame(); }
  std::string text(std::string_view path) { return std::string(clip(path).text()); }
  Point centre(std::string_view path) { return clip(path).bounds().centre(); }
  std::string_view screen() { return driver_->screen(); }
  /// The menu in the open bubble of place 1, 2 or 3, if a customer is waiting there.
  std::optional<int> order(int place);
  /// Sounds, log lines and opened addresses since the last call.
  Driver::Events events();
  /// Ticks since the player was made.
  Ticks now() const { return now_; }

  // Acting. Only wait() and what is built on it let time pass.

  void wait(int ticks);
  /// Returns how many ticks it took. Throws if that is over the limit.
  int waitUntil(const std::function<bool()>& condition, int limit = 30 * 60 * 10);
  void tapAt(Point at);
  void tap(std::string_view path);
  /// Takes the tray by its handle and lets go with the pointer here.
  void dragTrayTo(Point to);

  // Getting about.

  /// From the preloader or the cover.
  void openMap();
  /// From the preloader, the cover or a page of the map that is not past the day.
  void startDay(int day);
  /// Until the day's board has opened and the day is rated.
  void waitForBoard();

  /// Has the next customers order these menus, instead of leaving it to chance. `day` tells the pool.
  void rigOrders(int day, const std::vector<int>& menus);

private:
  class Dice;

  void listen();

  TempFolder folder_;
  Settings settings_;
  std::shared_ptr<Dice> dice_;
  std::unique_ptr<Driver> driver_;
  Driver::Events events_;
  std::array<std::string, 3> lastOrders_;
  Ticks now_ = 0;
};

/// The game's real stage files, read once for all the tests of a process.
StageCatalogue& realStage();

}  // namespace traybien
