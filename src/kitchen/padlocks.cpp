#include "kitchen/padlocks.h"

#include <array>

namespace traybien {
namespace {

struct Padlock {
  std::string_view clip;
  int openingDay;
  bool opensEveryTime;  ///< on a replay too; once open it stays, on its empty last frame
};

constexpr auto padlocks = std::to_array<Padlock>({
    {"lacat1", 5, false},    // the drink machines
    {"lacat2", 8, true},     // the fries
    {"lacat3a", 12, false},  // the sausages
    {"lacat3b", 12, false},  // the ketchup
    {"lacat3c", 12, false},  // the mustard
});

}  // namespace

void zile(Scene& scene, int ziua) {
  for (const Padlock& padlock : padlocks) {
    Clip& lacat = scene[padlock.clip];
    const bool closed = lacat.frame() == 1;
    if (ziua == padlock.openingDay && (closed || padlock.opensEveryTime)) {
      lacat.playFrom(2);
    } else if (ziua > padlock.openingDay && (closed || !padlock.opensEveryTime)) {
      lacat.setVisible(false);
    }
  }
}

}  // namespace traybien
