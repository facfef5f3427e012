#pragma once

#include <functional>

#include "runtime/log.h"
#include "runtime/scene.h"
#include "shell/pager.h"
#include "shell/progress.h"
#include "shell/sounds.h"

namespace traybien {

/// The calendar: the 54 days with their stars, drawn from the stores onto fresh clips at each visit.
class LevelMap {
public:
  struct Exits {
    std::function<void(int day)> toDay;
    std::function<void()> toTutorial;
    std::function<void()> toCover;
  };

  LevelMap(Scene& scene, Progress& progress, Sounds& sounds, Log& log, Exits exits);

private:
  /// Shows a day's stored stars, if it has any, and opens the day after it.
  void lev(int day);
  /// Rates the day played last from its stored score, so that one cut short by closing the game counts.
  void reEvaluate(Log& log);
  void open(int day);
  /// A press on a day's button.
  void lvlBtn(int day);
  /// A day's button.
  Clip& lvl(int day);
  /// A day's little stars.
  Clip& stelute(int day);

  Clip& meniuintreg_;  ///< the whole calendar; its frames are the pages
  Progress& progress_;
  Sounds& sounds_;
  Exits exits_;
  Pager pager_;
};

}  // namespace traybien
