/*
 * Works out a keyed value for a parent frame, and the scale to rasterise art for.
 */
#include "runtime/blueprint.h"

#include <algorithm>
#include <cmath>

namespace traybien {

// Outside the keys the nearest one's value holds. Between keys at frames 1 and 5, frame 2 hands
// the easing a share of 0.25.
double Track::at(int frame) const {
  const auto next = std::ranges::upper_bound(keys, static_cast<double>(frame), {}, &Key::frame);
  if (next == keys.begin() || next == keys.end()) {
    return next == keys.begin() ? keys.front().value : keys.back().value;
  }
  const Key& last = *(next - 1);
  const double share = eased(next->ease, (frame - last.frame) / (next->frame - last.frame));
  const double value = last.value + (next->value - last.value) * share;
  // Rounding errors would show in positions that ought to be whole numbers.
  return std::round(value * 1e6) / 1e6;
}

// Keys may lie between frames: a hold key at 3.5 jumps at frame 4.
bool Track::jumpsAt(int frame) const {
  return std::ranges::any_of(
      keys, [frame](const Key& key) { return key.ease == Ease::hold && std::ceil(key.frame) == frame; });
}

double Blueprint::detail() const {
  return pose.collapsed() ? 1 : std::max(std::abs(pose.scaleX), std::abs(pose.scaleY));
}

}  // namespace traybien
