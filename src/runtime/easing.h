#pragma once

#include <optional>
#include <string_view>

namespace traybien {

enum class Ease {
  linear,
  in,
  out,
  inOut,
  backIn,
  backOut,
  elasticIn,
  elasticOut,
  bounceIn,
  bounceOut,
  hold  ///< stays put, then jumps
};

/// How far along a motion is at a share (0 to 1) of its time: exactly 0 at the start and 1 at the end.
double eased(Ease ease, double time);

std::optional<Ease> easeNamed(std::string_view name);

}  // namespace traybien
