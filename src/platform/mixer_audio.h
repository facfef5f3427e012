#pragma once

#include <filesystem>
#include <memory>

#include "runtime/audio.h"
#include "runtime/log.h"

namespace traybien {

/// Plays the files NAME.ogg of one folder through SDL_mixer: effects from memory, the tune streamed. Without
/// a sound device everything works the same, in silence. The mixer is one to a process, and so is this.
class MixerAudio final : public Audio {
public:
  MixerAudio(std::filesystem::path soundsFolder, Log& log);
  ~MixerAudio() override;

  void load(std::string_view effect) override;
  Playback repeat(std::string_view effect, int times) override;
  void stop(Playback playback) override;

  void playMusic(std::string_view tune, std::chrono::milliseconds start) override;
  void stopMusic() override;
  std::chrono::milliseconds musicPosition() const override;

  void stopAll() override;

private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace traybien
