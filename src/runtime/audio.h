#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "runtime/port.h"

namespace traybien {

/// Plays the library sounds by name: any number of overlapping effects, and one tune.
class Audio : public Port {
public:
  /// Names one playing of an effect, and never another.
  enum class Playback : std::uint64_t { none = 0 };

  /// Readies an effect ahead of play. Throws AssetError if it is missing or broken.
  virtual void load(std::string_view effect) = 0;
  /// Plays an effect `times` times in a row.
  virtual Playback repeat(std::string_view effect, int times) = 0;
  void play(std::string_view effect) { repeat(effect, 1); }
  /// Does nothing if that playing is over.
  virtual void stop(Playback playback) = 0;

  /// Plays a tune over and over, in place of any other: the first pass from `start`, later ones whole.
  /// Throws AssetError if it is missing or broken.
  virtual void playMusic(std::string_view tune, std::chrono::milliseconds start) = 0;
  virtual void stopMusic() = 0;
  /// Where the tune is, or where it was stopped; always within the tune.
  virtual std::chrono::milliseconds musicPosition() const = 0;

  /// Stops the tune and every effect.
  virtual void stopAll() = 0;
};

}  // namespace traybien
