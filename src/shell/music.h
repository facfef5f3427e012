#pragma once

#include <array>
#include <chrono>

#include "runtime/audio.h"
#include "runtime/scene.h"

namespace traybien {

/// The background tune and its two toggles, the one in the corner and the one in the settings panel. It is
/// on at every launch.
class Music {
public:
  Music(Scene& overlay, Audio& audio);

  /// Music: if it is on, silences everything and starts the tune again from where it was last paused.
  void muzica();
  /// The application has gone to the background.
  void pause();
  /// The application is back: the tune starts over, if it is on.
  void wake();

private:
  void toggle();

  Audio& audio_;
  std::array<Clip*, 2> toggles_;
  bool on_ = true;
  std::chrono::milliseconds lastPosition_{0};
};

}  // namespace traybien
