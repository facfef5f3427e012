/*
 * Turns a day and a score into stars by finding the day's pass mark in a table of day ranges.
 */
#include "results/thresholds.h"

#include <algorithm>
#include <array>

namespace traybien {
namespace {

struct Band {
  int lastDay;
  Coins passMark;
};

// Sorted by last day for the binary search in rating; the closing lastDay entry makes it find a
// band.
constexpr auto bands = std::to_array<Band>({
    {2, 20},
    {4, 25},
    {8, 30},
    {11, 35},
    {14, 40},
    {17, 45},
    {19, 50},
    {20, 55},
    {21, 60},
    {22, 65},
    {23, 70},
    {24, 75},
    {25, 80},
    {26, 85},
    {lastDay, 90},
});

}  // namespace

std::optional<int> rating(int ziua, Coins score) {
  if (ziua < 1 || ziua > lastDay) {
    return std::nullopt;
  }
  const Coins passMark = std::ranges::lower_bound(bands, ziua, {}, &Band::lastDay)->passMark;
  // Day 9 falls in the band up to 11: marks 35, 41 and 46, so 42 coins earn 2 stars.
  const std::array leastForStar{passMark, passMark + (ziua <= 2 ? 4 : 6), passMark + 11};
  return static_cast<int>(
      std::ranges::count_if(leastForStar, [score](Coins least) { return score >= least; }));
}

}  // namespace traybien
