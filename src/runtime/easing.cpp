/*
 * Turns a share of time into a share of progress, with one curve per ease. The ends are settled
 * before any curve is asked, so a curve need only come close to 0 and 1 there. Some curves serve
 * both directions, by running time and progress backwards.
 */
#include "runtime/easing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace traybien {
namespace {

// Stays below 0 until time reaches 1.7 / 2.7, about 0.63: at 0.5 it gives 0.25 * (1.35 - 1.7),
// about -0.09.
double back(double time) {
  constexpr double pull = 1.7;
  return time * time * ((pull + 1) * time - pull);
}

/// A spring let go at time 0, which has all but died down at time 1.
double spring(double time) {
  constexpr double swings = 3.0;
  return 1 - std::exp2(-10 * time) * std::cos(2 * std::numbers::pi * swings * time);
}

/// A ball that falls, then hops three times, each hop half as long as the one before.
double bounce(double time) {
  // The fall takes 1 unit and the hops 1, 0.5 and 0.25, together 2.75. At time 0.8 this is 2.2,
  // which lies 0.2 into the hop of 0.5, so the result is 1 - 0.2 * 0.3 = 0.94.
  double along = time * 2.75;
  if (along < 1) {
    return along * along;
  }
  along -= 1;
  double hop = 1;
  while (along > hop && hop > 0.25) {
    along -= hop;
    hop /= 2;
  }
  return 1 - along * (hop - along);
}

}  // namespace

double eased(Ease ease, double time) {
  if (time <= 0 || time >= 1) {
    return time <= 0 ? 0 : 1;
  }
  const double left = 1 - time;
  switch (ease) {
    case Ease::linear: return time;
    case Ease::in: return time * time;
    case Ease::out: return 1 - left * left;
    case Ease::inOut: return (1 - std::cos(std::numbers::pi * time)) / 2;
    case Ease::backIn: return back(time);
    case Ease::backOut: return 1 - back(left);
    case Ease::elasticIn: return 1 - spring(left);
    case Ease::elasticOut: return spring(time);
    case Ease::bounceIn: return 1 - bounce(left);
    case Ease::bounceOut: return bounce(time);
    // Gives 0 for now; the jump to 1 comes from the check at the top.
    case Ease::hold: break;
  }
  return 0;
}

std::optional<Ease> easeNamed(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, Ease>, 11> names{{
      {"linear", Ease::linear},
      {"in", Ease::in},
      {"out", Ease::out},
      {"inOut", Ease::inOut},
      {"backIn", Ease::backIn},
      {"backOut", Ease::backOut},
      {"elasticIn", Ease::elasticIn},
      {"elasticOut", Ease::elasticOut},
      {"bounceIn", Ease::bounceIn},
      {"bounceOut", Ease::bounceOut},
      {"hold", Ease::hold},
  }};
  for (const auto& [known, ease] : names) {
    if (known == name) {
      return ease;
    }
  }
  return std::nullopt;
}

}  // namespace traybien
