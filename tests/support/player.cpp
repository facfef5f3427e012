/*
 * Plays the game without a window: a Driver holds the running game, and Player ticks it, taps its
 * clips by path and remembers what it logged, played and opened. Saves go through SQLite files in
 * a folder that outlives restart(), so a new Driver finds what the last one left. Each wait ends
 * in listen(), which gathers events and learns the customers' orders from the log; order() is
 * therefore only as fresh as the last wait or events().
 */
#include "support/player.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <utility>

#include "menus/catalogue.h"

namespace traybien {
namespace {

// A file that does not exist reads as no entries, and none is created.
Entries readEntries(const std::filesystem::path& file) {
  Entries entries;
  if (exists(file)) {
    const SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
    for (SQLite::Statement rows(database, "SELECT key, value FROM entries"); rows.executeStep();) {
      entries[rows.getColumn(0).getString()] = rows.getColumn(1).getDouble();
    }
  }
  return entries;
}

void writeEntries(const std::filesystem::path& file, const Entries& entries) {
  // With nothing to save no file is made, so the game meets the same folder as on a first start.
  if (entries.empty()) {
    return;
  }
  SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  SQLite::Transaction transaction(database);
  database.exec("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value REAL)");
  for (const auto& [key, value] : entries) {
    SQLite::Statement insert(database, "REPLACE INTO entries VALUES(?, ?)");
    insert.bind(1, key);
    insert.bind(2, value);
    insert.exec();
  }
  transaction.commit();
}

}  // namespace

// before(3) marks level1 and level2 as passed with 3 each. before(1) marks only the tutorial, so
// day 1 opens without it.
Saves Saves::before(int day, bool upgraded) {
  Saves saves{.zafrin2 = {{"tut", 1}}};
  for (int passed = 1; passed < day; ++passed) {
    saves.zafrin2[fmt::format("level{}", passed)] = 3;
  }
  for (int product = 1; upgraded && product <= 8; ++product) {
    saves.zafrin[fmt::format("ptprodus{}", product)] = 1;
  }
  return saves;
}

Saves Saves::read(const std::filesystem::path& folder) {
  return {readEntries(folder / "zafrin.db"), readEntries(folder / "zafrin2.db")};
}

void Saves::write(const std::filesystem::path& folder) const {
  writeEntries(folder / "zafrin.db", zafrin);
  writeEntries(folder / "zafrin2.db", zafrin2);
}

/// Fair dice, bar the throws that draw an order while some are rigged. Those are told by the pool's size, so
/// on the first four days the draw of a happy voice, which is also one of three, uses one up.
class Player::Dice final : public Random {
public:
  explicit Dice(std::uint64_t seed) : fair_(seed) {}

  int below(int count) override {
    // The game draws an index, so the rigged menu is turned into its place in the pool: with a
    // pool of 4, 7, 9 a rigged 9 gives 2. The menu must be in the pool, or the index would equal
    // count and lie outside the range.
    if (rigged.empty() || count != static_cast<int>(pool.size())) {
      return fair_.below(count);
    }
    const auto index = std::ranges::find(pool, rigged.front()) - pool.begin();
    rigged.pop_front();
    return static_cast<int>(index);
  }

  std::vector<int> pool;
  std::deque<int> rigged;

private:
  SeededRandom fair_;
};

StageCatalogue& realStage() {
  // Loaded at the first call and then shared by all players of the process.
  static StageCatalogue catalogue(TRAYBIEN_SOURCE_ASSETS);
  return catalogue;
}

Player::Player(const Saves& saves, Settings settings, std::uint64_t seed)
    : settings_(std::move(settings)), dice_(std::make_shared<Dice>(seed)) {
  // The saves must be on the disk before restart() creates the Driver that reads them.
  saves.write(saveFolder());
  restart();
}

Player::~Player() = default;

void Player::restart() {
  // The old game has to be gone before the new one is made, or both would be using the save folder
  // for a moment.
  driver_.reset();
  driver_ = std::make_unique<Driver>(realStage(), TRAYBIEN_SOURCE_ASSETS,
                                     Driver::Setup{saveFolder(), settings_, dice_});
}

const Clip& Player::clip(std::string_view path) {
  const Clip* found = driver_->find(path);
  if (found == nullptr) {
    throw std::runtime_error(fmt::format("no clip {} on the screen \"{}\"", path, screen()));
  }
  return *found;
}

std::optional<int> Player::order(int place) {
  const std::string& id = lastOrders_.at(static_cast<std::size_t>(place - 1));
  // The last order stays on record after its customer has left, so it counts only while both the
  // patience bar and the order itself show.
  if (id.empty() || !shown(fmt::format("bara{}", place)) || !shown(id)) {
    return std::nullopt;
  }
  // Skips the m, and stoi stops at the letter behind the number: "m12b" gives 12.
  return std::stoi(id.substr(1));
}

void Player::listen() {
  const Driver::Events heard = driver_->events();
  for (const std::string& line : heard.log) {
    if (line.starts_with('m')) {
      // The last character tells the place: 'b' is index 1 and 'c' index 2. A digit sorts before
      // the letters and means the first place, as in "m12".
      lastOrders_.at(line.back() >= 'b' ? static_cast<std::size_t>(line.back() - 'a') : 0) = line;
    }
  }
  for (const auto list : {&Driver::Events::sounds, &Driver::Events::log, &Driver::Events::opened}) {
    std::ranges::copy(heard.*list, std::back_inserter(events_.*list));
  }
}

Driver::Events Player::events() {
  // Taps do not listen by themselves, so what they caused since the last wait is fetched first.
  listen();
  return std::exchange(events_, {});
}

void Player::wait(int ticks) {
  driver_->tick(ticks);
  now_ += ticks;
  listen();
}

int Player::waitUntil(const std::function<bool()>& condition, int limit) {
  // The condition is tested before the first tick, so 0 means that it held already, and `limit`
  // itself still counts as in time.
  for (int waited = 0; waited <= limit; ++waited) {
    if (condition()) {
      return waited;
    }
    wait(1);
  }
  throw std::runtime_error(fmt::format("waited in vain on the screen \"{}\"", screen()));
}

void Player::tapAt(Point at) {
  driver_->down(at);
  driver_->up(at);
}

void Player::tap(std::string_view path) {
  // A hidden clip still has a place, and a tap there would hit whatever lies on it, so this fails
  // loudly instead.
  if (!shown(path)) {
    throw std::runtime_error(fmt::format("cannot tap {}, which does not show", path));
  }
  tapAt(centre(path));
}

void Player::dragTrayTo(Point to) {
  driver_->down(centre("element"));
  driver_->move(to);
  driver_->up(to);
}

void Player::openMap() {
  waitUntil([this] { return screen() == "cover"; }, 100);
  tap("butonplay");
}

void Player::startDay(int day) {
  if (screen() != "calendar") {
    openMap();
  }
  const std::string button = fmt::format("meniuintreg.lvl{}", day);
  // Turns the map's pages until the day's button shows. No tick passes in between.
  while (!shown(button)) {
    tap("dreaptabuna");
  }
  tap(button);
}

void Player::waitForBoard() {
  waitUntil([this] { return shown("tablita2"); });
  wait(11);
}

void Player::rigOrders(int day, const std::vector<int>& menus) {
  // The pool must be that of the day being played, since its size is how Dice recognises the draw
  // of an order. Throws left from an earlier call are replaced.
  dice_->pool = orderPool(day);
  dice_->rigged.assign(menus.begin(), menus.end());
}

}  // namespace traybien
