/*
 * Stands in for a sound device: requests to play are noted by name, and a tick count gives the
 * tune its position. Sound files are still read and checked on loading, so a bad one fails here
 * too.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/art_library.h"
#include "runtime/asset_error.h"
#include "runtime/audio.h"
#include "runtime/ticks.h"

namespace traybien {

/// Plays nothing, and notes what was asked for. Its tune moves on with the game's ticks.
class SilentAudio final : public Audio {
public:
  explicit SilentAudio(std::filesystem::path folder) : folder_(std::move(folder)) {}

  void load(std::string_view effect) override {
    const auto file = folder_ / (std::string(effect) + ".ogg");
    if (!readAsset(file).starts_with("OggS")) {
      throw AssetError(file.string() + " is not an Ogg file");
    }
  }

  Playback repeat(std::string_view effect, int /*times*/) override {
    // Noted once, however many times the effect is to repeat.
    started.emplace_back(effect);
    return Playback{++playbacks_};
  }
  void stop(Playback /*playback*/) override {}

  void playMusic(std::string_view tune, std::chrono::milliseconds start) override {
    // Loaded first, so a tune that fails isn't noted as started.
    load(tune);
    started.emplace_back(tune);
    musicPlaying = true;
    // Multiplied before dividing, since 1500 / 1000 in whole numbers would lose the half second.
    musicTicks_ = start.count() * ticksPerSecond / 1000;
  }
  // The tick count stays, so the position stands still until the next tune sets it.
  void stopMusic() override { musicPlaying = false; }
  std::chrono::milliseconds musicPosition() const override {
    return std::chrono::milliseconds(musicTicks_ * 1000 / ticksPerSecond);
  }
  void stopAll() override { stopMusic(); }

  void tick() { musicTicks_ += musicPlaying ? 1 : 0; }

  std::vector<std::string> started;
  bool musicPlaying = false;

private:
  std::filesystem::path folder_;
  std::uint64_t playbacks_ = 0;
  Ticks musicTicks_ = 0;
};

}  // namespace traybien
