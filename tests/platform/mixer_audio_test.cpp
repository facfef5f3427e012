/*
 * Listens to what `MixerAudio` really mixes, by having SDL write its output into a pipe that the
 * tests read. Time is counted in samples read, not by a clock: the mixer stalls on a full pipe
 * until `listen` takes more. Most checks count samples that are not zero, or search them for a
 * known stretch. The last test uses no pipe and runs without any audio device.
 */
#include "platform/mixer_audio.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <span>
#include <vector>

#include "playtest/recording_log.h"
#include "runtime/asset_error.h"
#include "support/temp_folder.h"

namespace traybien {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using Samples = std::vector<std::int16_t>;

constexpr const char* sounds = TRAYBIEN_SOURCE_ASSETS "/sounds";
constexpr milliseconds tuneLength = 68'571ms;
/// More than the mixer can be ahead of the listener.
constexpr milliseconds lead = 300ms;

// Two channels at 44,100 samples a second: 300 ms gives 13,230 for each channel and 26,460 in all.
// Doubling last keeps the number even, so a stretch never ends between left and right.
std::size_t samplesIn(milliseconds time) {
  return static_cast<std::size_t>(time.count() * 44'100 / 1000 * 2);
}

bool isSound(std::int16_t sample) { return sample != 0; }

std::ptrdiff_t amountOfSound(const Samples& samples) { return std::ranges::count_if(samples, isSound); }

/// SDL's disk driver writes the mixer's output into a small pipe, so time passes only as the test listens.
class MixerAudioTest : public testing::Test {
protected:
  // The environment must be set before the mixer is made, because SDL reads it when it opens the
  // device. Opening the pipe by its /dev/fd name gives SDL a descriptor of its own; the test's
  // writing end is then closed, so that reading ends once SDL's is gone.
  MixerAudioTest() {
    EXPECT_EQ(pipe(ends.data()), 0);
    // 4096 bytes hold 1024 stereo samples, about 23 ms, which limits how far the mixer can run
    // ahead.
    fcntl(ends[0], F_SETPIPE_SZ, 4096);
    // Writing to a pipe without a reader would otherwise kill the whole test program when the
    // destructor closes the reading end.
    std::signal(SIGPIPE, SIG_IGN);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    // Without a delay of its own, the driver is held back by the pipe alone.
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    setenv("SDL_DISKAUDIOFILE", ("/dev/fd/" + std::to_string(ends[1])).c_str(), 1);
    audio = std::make_unique<MixerAudio>(sounds, log);
    close(ends[1]);
  }
  ~MixerAudioTest() override {
    // This runs before the members are destroyed. A mixer thread stuck on a full pipe would keep
    // `audio` from shutting down.
    close(ends[0]);  // frees the mixer's thread
    unsetenv("SDL_AUDIODRIVER");
  }

  Samples listen(milliseconds time) {
    Samples samples(samplesIn(time));
    auto left = std::as_writable_bytes(std::span(samples));
    while (!left.empty()) {
      // One read returns at most what the pipe holds, so a longer stretch is put together from
      // many.
      const ssize_t count = read(ends[0], left.data(), left.size());
      if (count <= 0) {
        throw std::runtime_error("the mixer's output has ended");
      }
      left = left.subspan(static_cast<std::size_t>(count));
    }
    return samples;
  }

  // Sound mixed before the stop may still be on its way, so the first 300 ms are thrown away and
  // the next 300 must be all zeros.
  bool fallsSilent() {
    listen(lead);
    return amountOfSound(listen(lead)) == 0;
  }

  std::array<int, 2> ends{};
  RecordingLog log;
  std::unique_ptr<MixerAudio> audio;
};

TEST_F(MixerAudioTest, AnEffectPlaysAsManyTimesAsAsked) {
  audio->play("coinSnd");
  const auto once = amountOfSound(listen(5s));
  EXPECT_GT(once, 0);
  for (const int times : {0, 3}) {
    audio->repeat("coinSnd", times);
    // Each playback adds the same number of nonzero samples, so three in a row give three times
    // the count, and zero times gives silence.
    EXPECT_EQ(amountOfSound(listen(10s)), once * times);
  }
}

TEST_F(MixerAudioTest, EffectsOverlapAndStopOneByOne) {
  // Played once and finished before the others begin, so its handle is out of date by the time it
  // is stopped below.
  const Audio::Playback over = audio->repeat("coinSnd", 1);
  listen(5s);
  const Audio::Playback first = audio->repeat("coinSnd", 1000);
  // Thirty more at once exceed the eight channels that SDL_mixer starts with, yet each must get a
  // handle.
  std::vector<Audio::Playback> others(30);
  std::ranges::generate(others, [this] { return audio->repeat("coinSnd", 1000); });
  for (const Audio::Playback other : others) {
    EXPECT_NE(other, Audio::Playback::none);
    audio->stop(other);
  }
  // Neither a finished playback nor `none` may stop anything, even if the finished one's channel
  // now plays `first`.
  audio->stop(over);
  audio->stop(Audio::Playback::none);
  EXPECT_GT(amountOfSound(listen(5s)), 0);
  EXPECT_GT(amountOfSound(listen(5s)), 0);
  audio->stop(first);
  EXPECT_TRUE(fallsSilent());
}

TEST_F(MixerAudioTest, TheTuneRepeatsFromItsBeginningWithoutAGap) {
  audio->playMusic("bgSnd", 0ms);
  Samples opening = listen(1s);
  // Drops the silence before the tune starts, so the search below compares sound with sound.
  opening.erase(opening.begin(), std::ranges::find_if(opening, isSound));
  audio->stopMusic();
  ASSERT_TRUE(fallsSilent());

  audio->playMusic("bgSnd", tuneLength - 1s);
  const Samples heard = listen(3s);
  const auto start = std::ranges::find_if(heard, isSound);
  const auto seam = std::search(heard.begin(), heard.end(), opening.begin(), opening.end());
  // The tune starts one second before its end, so its opening must come 88,200 samples after the
  // first sound. The tolerance is 2 ms, or 176 samples; a gap at the seam would push it further
  // away.
  EXPECT_NEAR(static_cast<double>(seam - start), static_cast<double>(samplesIn(1s)),
              static_cast<double>(samplesIn(2ms)));
  // Three seconds on from there the position is about 2 s into the second round, not 70.
  EXPECT_LT(audio->musicPosition(), 3s);
}

TEST_F(MixerAudioTest, ThePositionStaysWithinTheTuneAndOutlastsAStop) {
  EXPECT_EQ(audio->musicPosition(), 0ms);
  // Before the beginning, exactly at the end, and 10 s into a fourth round: any start has to give
  // a position inside the tune.
  for (const milliseconds start : {-5000ms, tuneLength, tuneLength * 3 + 10s}) {
    audio->playMusic("bgSnd", start);
    EXPECT_GE(audio->musicPosition(), 0ms);
    EXPECT_LE(audio->musicPosition(), tuneLength);
  }

  audio->playMusic("bgSnd", 20s);
  audio->repeat("coinSnd", 1000);
  listen(2s);
  audio->stopAll();
  const milliseconds stoppedAt = audio->musicPosition();
  // Started at 20 s and heard for 2 s, give or take what the mixer is ahead.
  EXPECT_LT(std::chrono::abs(stoppedAt - 22s), lead);
  EXPECT_TRUE(fallsSilent());
  audio->stopMusic();
  EXPECT_EQ(audio->musicPosition(), stoppedAt);
}

TEST(MixerAudio, WithoutADeviceItPlaysOnAndStillNamesBadFiles) {
  const TempFolder folder;
  std::filesystem::copy(sounds, folder.path());
  folder.write("broken.ogg", "OggS, and then nothing of the kind");
  RecordingLog log;
  setenv("SDL_AUDIODRIVER", "no such driver", 1);
  MixerAudio audio(folder.path(), log);
  // The driver's name has been used once the constructor returns; it is removed here so that later
  // tests do not inherit it.
  unsetenv("SDL_AUDIODRIVER");

  audio.stop(audio.repeat("coinSnd", 2));
  audio.playMusic("bgSnd", 1s);
  EXPECT_GE(audio.musicPosition(), 1s);
  EXPECT_TRUE(log.warnings.empty());

  // Returns the message of an `AssetError`, or nothing if the attempt succeeds, in which case the
  // search for the file name fails. Any other exception fails the test.
  const auto complaint = [](const auto& attempt) -> std::string {
    try {
      attempt();
      return "";
    } catch (const AssetError& error) {
      return error.what();
    }
  };
  for (const std::string name : {"missing", "broken"}) {
    EXPECT_NE(complaint([&] { audio.load(name); }).find(name + ".ogg"), std::string::npos);
    EXPECT_NE(complaint([&] { audio.playMusic(name, 0ms); }).find(name + ".ogg"), std::string::npos);
  }
}

}  // namespace
}  // namespace traybien
