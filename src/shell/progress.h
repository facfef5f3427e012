#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/log.h"
#include "runtime/store.h"

namespace traybien {

using Coins = std::int64_t;

/// The calendar's last day. The day after it can be played too, but is never rated.
inline constexpr int lastDay = 54;

/// Everything that the player has earned, and the one place that knows the keys of the two stores. Each
/// change is written at once, but only what is earned or spent waits for the disk. A stored value that the
/// game could not have written counts as absent.
class Progress {
public:
  Progress(Store& zafrin, Store& zafrin2, Log& log) : zafrin_(zafrin), zafrin2_(zafrin2), log_(log) {}

  /// The lifetime total, which may be negative.
  Coins totalScore() const;
  /// The same for a screen that opens with it; this also logs it and writes the bookkeeping key.
  Coins loadData();
  void addToTotal(Coins amount);

  /// Whether product 1 to 8 of the shop is bought.
  bool ptprodus(int product) const;
  /// The price and the product are stored together, or not at all.
  void buy(int product, Coins price);

  /// Whether the tutorial was ever entered.
  bool tutorial() const;
  void enterTutorial();

  /// A day's latest stars, 0 if it was never passed.
  int level(int day) const;
  void setLevel(int day, int stars);

  /// The day played last, which the level map rates again.
  std::optional<int> nrzile() const;
  void setNrzile(int day);
  /// That day's score.
  std::optional<Coins> valoarescore() const;
  void setValoarescore(Coins score);
  /// Stores a new day and its score of 0 together, so no day is ever rated with another's score.
  void startDay(int day);

  /// The stock count of a dispenser that holds `full` portions; `goods` is the end of its key.
  std::optional<int> numaratoare(std::string_view goods, int full) const;
  void setNumaratoare(std::string_view goods, int count);

  /// Cleaning: erases all progress.
  void curatare();

private:
  /// Both also make up for whatever either store still owes.
  void flush(Store& store, std::string_view key, Coins value);
  void commit(Store& store, std::string_view key, Coins value);
  void catchUp();

  Store& zafrin_;   ///< the total and the purchases
  Store& zafrin2_;  ///< the days and the stock
  Log& log_;
};

}  // namespace traybien
