/*
 * Maps the sound and voice enums to the names under which the audio is loaded and played.
 */
#include "shell/sounds.h"

#include <fmt/core.h>

#include <array>

namespace traybien {
namespace {

constexpr std::string_view footstepsSnd = "footstepsSnd";

constexpr auto effectNames = std::to_array<std::string_view>(
    {"butoaneSnd", "click1", "dapaginaSnd", "meniuSnd", "grabSnd", "obiecteSnd", "ketchupSnd", "cafeaSnd",
     "countSnd", "minusSnd", "cadSnd", "gunoiSnd", "coinSnd", "banincasatiSnd", "iupiSnd", "salutare"});
// This catches a missing name but not a swapped one: the names must stand in the order of Sound,
// whose values index them.
static_assert(effectNames.size() == static_cast<std::size_t>(Sound::salutare) + 1);

struct VoiceFamily {
  std::string_view stem;
  int size;

  std::string line(int index) const { return fmt::format("{}_{}", stem, index); }
};

// In the order of Voice, whose values index them. Lines count from 0, so {"bucuros", 3} stands for
// bucuros_0 to bucuros_2.
constexpr std::array<VoiceFamily, 4> voices{{{"ajunge", 5}, {"asteptare", 5}, {"nervos", 5}, {"bucuros", 3}}};

}  // namespace

void Sounds::loadAll() {
  audio_.load(footstepsSnd);
  for (const std::string_view name : effectNames) {
    audio_.load(name);
  }
  for (const VoiceFamily& family : voices) {
    for (int index = 0; index < family.size; ++index) {
      audio_.load(family.line(index));
    }
  }
}

void Sounds::play(Sound sound) { audio_.play(effectNames.at(static_cast<std::size_t>(sound))); }

void Sounds::say(Voice voice) {
  const VoiceFamily& family = voices.at(static_cast<std::size_t>(voice));
  audio_.play(family.line(random_.below(family.size)));
}

void Sounds::walk(int steps) { footsteps_ = audio_.repeat(footstepsSnd, steps); }

}  // namespace traybien
