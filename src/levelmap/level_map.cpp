/*
 * Draws the calendar from the stored progress and sends the player on to a day, the tutorial or
 * the cover. The constructor shows the stored stars of each day, opens day 1, and only then rates
 * the day played last, which may raise its stored stars and draw them again through lev().
 */
#include "levelmap/level_map.h"

#include <fmt/core.h>

#include "results/thresholds.h"

namespace traybien {
namespace {

constexpr int playableFrame = 2;

// Frame 1 shows no stars, so two stars stand on frame 3.
constexpr int frameForStars(int stars) { return stars + 1; }

}  // namespace

LevelMap::LevelMap(Scene& scene, Progress& progress, Sounds& sounds, Log& log, Exits exits)
    : meniuintreg_(scene["meniuintreg"]),
      progress_(progress),
      sounds_(sounds),
      exits_(std::move(exits)),
      pager_({&meniuintreg_, &scene["galben"]}, {scene["stangabuna"], scene["stangarea"]},
             {scene["dreaptabuna"], scene["dreaptarea"]}, sounds) {
  scene["resetare"].onPress([this] {
    progress_.curatare();
    exits_.toCover();
  });
  for (int day = 1; day <= lastDay; ++day) {
    lev(day);
  }
  // Day 1 has no day before it whose stars could open it.
  open(1);
  reEvaluate(log);
  scene["totalscoreText"].setNumber(progress_.loadData());
}

void LevelMap::lev(int day) {
  const int stars = progress_.level(day);
  if (stars == 0) {
    return;
  }
  stelute(day).stopAt(frameForStars(stars));
  lvl(day).stopAt(playableFrame);
  // Stars on day 3 open day 4; the last day has no successor.
  if (day < lastDay) {
    open(day + 1);
  }
}

void LevelMap::reEvaluate(Log& log) {
  const std::optional<int> day = progress_.nrzile();
  const std::optional<Coins> score = progress_.valoarescore();
  if (day) {
    log.debug(score ? std::to_string(*score) : "no score");
    log.debug(std::to_string(*day));
  }
  if (!day || !score) {
    return;
  }
  // A score that earns no rating counts as zero stars and takes the failing branch.
  if (const int stars = rating(*day, *score).value_or(0); stars > 0) {
    // The day may have been cut short, so it can gain stars here but never lose any.
    if (stars > progress_.level(*day)) {
      // Stored first, because lev() reads the stars back from the store.
      progress_.setLevel(*day, stars);
      lev(*day);
    }
  } else if (*day > 1 || progress_.tutorial()) {
    // Only for this visit: stars from an earlier pass stay in the store.
    stelute(*day).stopAt(frameForStars(0));
    open(*day);
  }
}

void LevelMap::open(int day) {
  lvl(day).stopAt(playableFrame);
  lvl(day).onPress([this, day] { lvlBtn(day); });
}

void LevelMap::lvlBtn(int day) {
  sounds_.play(Sound::click1);
  // Until the tutorial is done, day 1 leads there, and its number is stored beforehand.
  if (day == 1 && !progress_.tutorial()) {
    progress_.setNrzile(day);
    exits_.toTutorial();
  } else {
    exits_.toDay(day);
  }
}

Clip& LevelMap::lvl(int day) { return meniuintreg_[fmt::format("lvl{}", day)]; }

Clip& LevelMap::stelute(int day) { return meniuintreg_[fmt::format("stelute{}", day)]; }

}  // namespace traybien
