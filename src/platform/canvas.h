#pragma once

#include <filesystem>
#include <memory>

#include "runtime/draw_list.h"

namespace traybien {

/// The game's renderer without a window: it draws into memory, in software.
class Canvas {
public:
  /// The stage is fitted into `width` x `height` pixels, with `surround` round it.
  Canvas(int width, int height, const Art& surround);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas();

  void paint(const DrawList& picture);
  Colour pixel(int x, int y) const;
  /// Writes what was last painted as a PNG file. Throws if that fails.
  void save(const std::filesystem::path& file) const;

private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace traybien
