#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <vector>

#include "menus/tray_contents.h"

namespace traybien {

/// One way in which a tray can be a menu. It tests only what it names, so it may overlook a stray extra.
struct RecognitionRule {
  using Heights = std::array<std::optional<int>, layerKinds>;

  int menu = 0;
  Heights heights;  ///< where the lowest layer of each kind must stand
  std::bitset<itemKinds> present;
  std::bitset<itemKinds> absent;
};

/// The rules in force on a day, in the order in which they are tried.
const std::vector<RecognitionRule>& recognitionRules(int ziua);

/// Names the creation: the menu of the last rule that the tray fits, if any.
///
/// A layer that was the last thing added counts as still at its rest height, and every other as settled.
/// The heights are worked out rather than read off the clips, so the player's speed makes no difference.
std::optional<int> creatia(const TrayContents& tray, int ziua);

}  // namespace traybien
