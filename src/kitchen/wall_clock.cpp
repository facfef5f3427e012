/*
 * One lambda fills both texts and runs once directly, before the timer's first tick; 13:5:9 shows
 * as 1:5:9 with pm. The clock must outlive the timer.
 */
#include "kitchen/wall_clock.h"

#include <fmt/core.h>

namespace traybien {

void ceas(Scene& scene, const Clock& clock) {
  const auto updateClock = [&digits = scene["clock"], &ampm = scene["ampm"], &clock](int /*seconds*/) {
    const auto [hours, minutes, seconds] = clock.now();
    digits.setText(fmt::format("{}:{}:{}", hours > 12 ? hours - 12 : hours, minutes, seconds));
    ampm.setText(hours > 11 ? "pm" : "am");
  };
  updateClock(0);
  scene.start(scene.timer(updateClock));
}

}  // namespace traybien
