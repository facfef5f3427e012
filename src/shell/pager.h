#pragma once

#include <vector>

#include "runtime/clip.h"
#include "shell/sounds.h"

namespace traybien {

/// Turns the pages of the level map or the shop window. A page is a frame.
class Pager {
public:
  /// An arrow, and the greyed twin that stands in for it when there is no page in its direction.
  struct Arrow {
    Clip& live;
    Clip& greyed;
  };

  /// All of `paged` are turned together.
  Pager(std::vector<Clip*> paged, Arrow back, Arrow forward, Sounds& sounds);

private:
  void turn(int pages);
  /// Arrows: shows the right twin of each.
  void sageti();

  std::vector<Clip*> paged_;
  Arrow back_;
  Arrow forward_;
  Sounds& sounds_;
};

}  // namespace traybien
