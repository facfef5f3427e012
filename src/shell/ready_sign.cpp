/*
 * Chains two tweens of 0.6 seconds: the drop, then a rise that waits `seconds` first and ends with
 * `gone`; `scene` and `sign` must outlive both.
 */
#include "shell/ready_sign.h"

namespace traybien {

void dropReadySign(Scene& scene, Clip& sign, double seconds, std::function<void()> gone) {
  Tween up{.to = Point{410, -95},
           .seconds = 0.6,
           .ease = Ease::elasticIn,
           .delay = seconds,
           .then = std::move(gone)};
  scene.tween(sign, {.to = Point{410, 293},
                     .seconds = 0.6,
                     .ease = Ease::elasticOut,
                     .then = [&scene, &sign, up = std::move(up)] { scene.tween(sign, up); }});
}

}  // namespace traybien
