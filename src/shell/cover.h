#pragma once

#include <functional>

#include "runtime/browser.h"
#include "runtime/scene.h"
#include "shell/music.h"
#include "shell/promotions.h"
#include "shell/sounds.h"

namespace traybien {

/// Sets the title screen going. It keeps no state but its clips.
void startCover(Scene& scene, Promotions& promotions, Music& music, Sounds& sounds, Browser& browser,
                std::function<void()> toCalendar);

}  // namespace traybien
