#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/easing.h"
#include "runtime/geometry.h"
#include "runtime/look.h"

namespace traybien {

/// One value of a clip's pose, keyed over its parent's frames.
struct Track {
  struct Key {
    double frame = 1;
    double value = 0;
    Ease ease = Ease::linear;  ///< how the value is reached from the key before
  };

  double Pose::*property = nullptr;
  std::vector<Key> keys;  ///< in frame order, never empty

  double at(int frame) const;
  /// Whether the value changes at a stroke on the way from the frame before.
  bool jumpsAt(int frame) const;
};

/// What a clip is made from: one description of the stage files (docs/stage.md), its families expanded.
struct Blueprint {
  enum class Press { none, area, button };

  std::string name;
  Pose pose;
  bool visible = true;
  Look look;
  std::optional<Box> box;
  Press press = Press::none;

  int frames = 1;
  int firstFrame = 1;
  bool plays = false;
  std::vector<int> stops;
  std::optional<int> loop;

  // Its life on the parent's timeline.
  int onFrom = 1;
  int onTo = std::numeric_limits<int>::max();
  std::string label;
  std::vector<Track> tracks;

  std::vector<std::shared_ptr<const Blueprint>> children;

  bool isOn(int parentFrame) const { return parentFrame >= onFrom && parentFrame <= onTo; }
  /// The scale that it was laid out at, which is the size to rasterise its art for.
  double detail() const;
};

}  // namespace traybien
