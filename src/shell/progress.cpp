/*
 * Keeps the player's progress as numbers in two stores: zafrin_ has the total and the purchases,
 * zafrin2_ the tutorial, the days and the stocks. Reads go through whole() or a comparison with 1,
 * so a missing or unusable value becomes a default. Writes go through flush(), which waits for the
 * disk, or the quicker commit(), and both then give the two stores a chance to write what they
 * still owe.
 */
#include "shell/progress.h"

#include <fmt/core.h>

#include <cmath>

namespace traybien {
namespace {

namespace key {

// Saved values are found by these exact strings, so changing one leaves what was stored under it
// unread.
constexpr std::string_view totalitate = "totalitate";      ///< the lifetime total
constexpr std::string_view numarare = "numarare";          ///< a count that is always 0 and never read
constexpr std::string_view tut = "tut";                    ///< the tutorial was entered
constexpr std::string_view nrzile = "nrzile";              ///< the day played last, 0 for none
constexpr std::string_view valoarescore = "valoarescore";  ///< its score

std::string ptprodus(int product) { return fmt::format("ptprodus{}", product); }
std::string level(int day) { return fmt::format("level{}", day); }
std::string numaratoare(std::string_view goods) { return fmt::format("numaratoare{}", goods); }

}  // namespace key

/// Beyond this a stored number no longer holds every whole value.
constexpr Coins mostCoins = Coins{1} << 53;

// Accepts a stored number only if it is whole and within the bounds: for a level of 1 to 3, both
// 2.5 and 4 give nothing. NaN fails the first comparison and infinity the bounds. The check must
// precede the cast, as converting a double that does not fit is undefined.
template <typename Whole>
std::optional<Whole> whole(const Store& store, std::string_view key, Whole least, Whole most) {
  const auto value = store.get(key);
  if (value && *value == std::floor(*value) && *value >= static_cast<double>(least) &&
      *value <= static_cast<double>(most)) {
    return static_cast<Whole>(*value);
  }
  return std::nullopt;
}

}  // namespace

Coins Progress::totalScore() const {
  return whole(zafrin_, key::totalitate, -mostCoins, mostCoins).value_or(0);
}

Coins Progress::loadData() {
  log_.debug(std::to_string(totalScore()));
  // Only set, not committed, so it goes out with a later write of this store.
  zafrin_.set(key::numarare, 0);
  return totalScore();
}

void Progress::addToTotal(Coins amount) { flush(zafrin_, key::totalitate, totalScore() + amount); }

// An absent key compares unequal to 1, so the product counts as not bought.
bool Progress::ptprodus(int product) const { return zafrin_.get(key::ptprodus(product)) == 1; }

void Progress::buy(int product, Coins price) {
  // Left uncommitted until addToTotal() flushes the same store, so the purchase and its payment
  // are written together or not at all.
  zafrin_.set(key::ptprodus(product), 1);
  addToTotal(-price);
}

bool Progress::tutorial() const { return zafrin2_.get(key::tut) == 1; }

void Progress::enterTutorial() { flush(zafrin2_, key::tut, 1); }

// 0 means that the day has no usable rating.
int Progress::level(int day) const { return whole(zafrin2_, key::level(day), 1, 3).value_or(0); }

void Progress::setLevel(int day, int stars) { flush(zafrin2_, key::level(day), stars); }

// The stored 0 lies below the least value of 1, and so reads back as no day.
std::optional<int> Progress::nrzile() const { return whole(zafrin2_, key::nrzile, 1, lastDay); }

// The day after lastDay is stored as 0, which nrzile() reports as none.
void Progress::setNrzile(int day) { commit(zafrin2_, key::nrzile, day <= lastDay ? day : 0); }

std::optional<Coins> Progress::valoarescore() const {
  return whole(zafrin2_, key::valoarescore, -mostCoins, mostCoins);
}

void Progress::setValoarescore(Coins score) { commit(zafrin2_, key::valoarescore, score); }

void Progress::startDay(int day) {
  // The commit in setNrzile() carries this too, so the new day is not saved with the old day's
  // score.
  zafrin2_.set(key::valoarescore, 0);
  setNrzile(day);
}

// A count above `full` is dropped, not cut down to it.
std::optional<int> Progress::numaratoare(std::string_view goods, int full) const {
  return whole(zafrin2_, key::numaratoare(goods), 0, full);
}

void Progress::setNumaratoare(std::string_view goods, int count) {
  commit(zafrin2_, key::numaratoare(goods), count);
}

void Progress::curatare() {
  zafrin_.clear();
  zafrin2_.clear();
  // An absent total reads as 0 as well, so the result is the same before this value reaches the
  // disk.
  zafrin_.set(key::totalitate, 0);
  // Day 0 stands for no day played, with a score of 0.
  startDay(0);
}

void Progress::flush(Store& store, std::string_view key, Coins value) {
  store.set(key, static_cast<double>(value));
  store.flush();
  // Covers both stores, so a write to one also retries what the other could not write earlier.
  catchUp();
}

void Progress::commit(Store& store, std::string_view key, Coins value) {
  store.set(key, static_cast<double>(value));
  store.commit();
  catchUp();
}

void Progress::catchUp() {
  zafrin_.catchUp();
  zafrin2_.catchUp();
}

}  // namespace traybien
