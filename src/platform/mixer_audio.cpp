/*
 * Plays effects on SDL_mixer's channels and one tune on its music stream. Both kinds of sound come
 * from shelves that load a file once and keep it. Each started effect gets a new number, noted
 * against its channel, and stop() searches those numbers. The tune's state is a pointer to what
 * plays or, without one, the position where it stopped.
 */
#include "platform/mixer_audio.h"

#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "platform/hush.h"
#include "platform/sdl.h"
#include "runtime/asset_error.h"

namespace traybien {
namespace {

using std::chrono::milliseconds;
using Seconds = std::chrono::duration<double>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, FreedBy<Mix_FreeChunk>>;
using MusicPtr = std::unique_ptr<Mix_Music, FreedBy<Mix_FreeMusic>>;

constexpr int sampleRate = 44100;   // that of the files, so the tune's seam is never resampled
constexpr int bufferFrames = 1024;  // 23 ms; the mixer wakes once a buffer, even in the background
constexpr int channelCount = 64;
constexpr int forever = -1;

/// The open mixer. Without a sound device it runs on SDL's silent driver, so that files are still checked and
/// the tune still moves on.
class Device {
public:
  // If the silent driver fails too, openSilent() throws, so a Device that exists has an open
  // mixer.
  explicit Device(Log& log) {
    if (!open()) {
      log.debug(fmt::format("no sound device: {}", SDL_GetError()));
      openSilent();
    }
    Mix_AllocateChannels(channelCount);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

private:
  static bool open() {
    const Hush hush;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      return false;
    }
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) != 0) {
      // Undoes the SDL_InitSubSystem() above, so that a second open() starts afresh and picks its
      // driver again.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    return true;
  }

  static void openSilent() {
    // Overrides even a driver chosen by the environment, and for this one open() only.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = open();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!opened) {
      throw std::runtime_error(fmt::format("cannot start the mixer: {}", SDL_GetError()));
    }
  }
};

/// Sounds of one kind by name, each read from its file when first asked for.
template <typename Pointer, auto Load>
class Shelf {
public:
  explicit Shelf(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The pointer stays good as long as the shelf, since nothing is taken out. A file that fails to
  // load is not remembered, so the next call tries again.
  auto* get(std::string_view name) {
    auto found = sounds_.find(name);
    if (found == sounds_.end()) {
      const std::filesystem::path file = folder_ / fmt::format("{}.ogg", name);
      Pointer sound(Load(file.c_str()));
      if (!sound) {
        throw AssetError(fmt::format("cannot load {}: {}", file.string(), SDL_GetError()));
      }
      found = sounds_.emplace(name, std::move(sound)).first;
    }
    return found->second.get();
  }

private:
  std::filesystem::path folder_;
  std::map<std::string, Pointer, std::less<>> sounds_;
};

// Wraps a position into the looping tune: 6 s into one of 2.5 s gives 6000 % 2500 = 1000 ms. A
// negative position becomes 0. The length counts as at least 1 ms, so an unknown duration, which
// SDL_mixer gives as -1, yields 0 instead of a division by zero.
milliseconds withinTune(Seconds position, Mix_Music* tune) {
  const auto length = std::chrono::ceil<milliseconds>(Seconds(Mix_MusicDuration(tune)));
  return std::max(std::chrono::round<milliseconds>(position), milliseconds(0)) %
         std::max(length, milliseconds(1));
}

}  // namespace

struct MixerAudio::Parts {
  Parts(std::filesystem::path folder, Log& log) : device(log), effects(folder), tunes(std::move(folder)) {}

  // Declared first and so destroyed last: chunks and tunes must be freed before the mixer closes.
  Device device;
  Shelf<ChunkPtr, Mix_LoadWAV> effects;
  Shelf<MusicPtr, Mix_LoadMUS> tunes;
  std::array<Playback, channelCount> latestOnChannel{};
  std::uint64_t playbacks = 0;
  Mix_Music* playing = nullptr;
  milliseconds stoppedAt{};
};

MixerAudio::MixerAudio(std::filesystem::path soundsFolder, Log& log)
    : parts_(std::make_unique<Parts>(std::move(soundsFolder), log)) {}

MixerAudio::~MixerAudio() = default;

void MixerAudio::load(std::string_view effect) { parts_->effects.get(effect); }

Audio::Playback MixerAudio::repeat(std::string_view effect, int times) {
  constexpr int anyFreeChannel = -1;
  Mix_Chunk* chunk = parts_->effects.get(effect);
  // SDL_mixer counts the repeats after the first playing, so 3 times is 2 loops. It gives -1 when
  // no channel is free.
  const int channel = times > 0 ? Mix_PlayChannel(anyFreeChannel, chunk, times - 1) : -1;
  if (channel < 0) {
    return Playback::none;
  }
  // Overwrites the number of whatever played here before, so stop() with that older one finds
  // nothing and leaves the new sound alone.
  return parts_->latestOnChannel.at(static_cast<std::size_t>(channel)) = Playback{++parts_->playbacks};
}

void MixerAudio::stop(Playback playback) {
  const auto& latest = parts_->latestOnChannel;
  const auto channel = std::ranges::find(latest, playback) - latest.begin();
  if (playback != Playback::none && channel < channelCount) {
    Mix_HaltChannel(static_cast<int>(channel));
  }
}

void MixerAudio::playMusic(std::string_view tune, milliseconds start) {
  Mix_Music* music = parts_->tunes.get(tune);
  // A fade of no length is the one call that starts and seeks under the same lock.
  if (Mix_FadeInMusicPos(music, forever, 0, Seconds(withinTune(start, music)).count()) != 0) {
    throw AssetError(fmt::format("cannot play {}.ogg: {}", tune, SDL_GetError()));
  }
  parts_->playing = music;
}

void MixerAudio::stopMusic() {
  // Read while playing is still set; when the tune has already stopped, this gives back the same
  // stoppedAt.
  parts_->stoppedAt = musicPosition();
  parts_->playing = nullptr;
  Mix_HaltMusic();
}

milliseconds MixerAudio::musicPosition() const {
  Mix_Music* music = parts_->playing;
  return music == nullptr ? parts_->stoppedAt : withinTune(Seconds(Mix_GetMusicPosition(music)), music);
}

void MixerAudio::stopAll() {
  constexpr int everyChannel = -1;
  stopMusic();
  Mix_HaltChannel(everyChannel);
}

}  // namespace traybien
