/*
 * Gives the box that a look covers round its clip's origin: a stored one, except for lettering,
 * whose box is worked out from its text and style.
 */
#include "runtime/look.h"

#include <algorithm>

namespace traybien {
namespace {

Box estimatedBounds(const Lettering& lettering) {
  const TextStyle& style = *lettering.style;
  const auto lines = static_cast<double>(std::ranges::count(lettering.text, '\n') + 1);
  // Takes an average line: five letters at size 18 come to 0.56 * 18 * 5 = 50.4.
  double width = 0.56 * style.size * static_cast<double>(lettering.text.size()) / lines;
  if (style.width > 0) {
    width = std::min(width, style.width);
  }
  // Relies on the order of Align: 0, 1 and 2 shift the box left by none, half or all of its width,
  // so a centred 50.4 starts at -25.2.
  const double left = -width * static_cast<int>(style.align) / 2;
  return {left, -lines * style.size / 2, left + width, lines * style.size / 2};
}

struct Bounds {
  Box operator()(std::monostate /*nothing*/) const { return {}; }
  Box operator()(const Picture& picture) const { return picture.art->box; }
  Box operator()(const Lettering& lettering) const { return estimatedBounds(lettering); }
  Box operator()(const Fill& fill) const { return fill.box; }
  Box operator()(const Photo& photo) const { return photo.box; }
};

}  // namespace

Box boundsOf(const Look& look) { return std::visit(Bounds{}, look); }

}  // namespace traybien
