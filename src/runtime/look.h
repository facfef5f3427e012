#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "runtime/geometry.h"

namespace traybien {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  auto operator<=>(const Colour&) const = default;
};

/// An SVG file, and where its drawing lies round a clip's origin.
struct Art {
  std::filesystem::path file;
  Box box;
};

struct TextStyle {
  enum class Align { left, centre, right };

  std::string font;  ///< the font file's path
  double size = 18;
  Colour colour;
  double outline = 0;
  Colour outlineColour;
  Align align = Align::centre;
  double width = 0;  ///< longer text shrinks to this; 0 for no limit

  auto operator<=>(const TextStyle&) const = default;
};

/// Decoded pixels: red, green, blue and alpha bytes, row by row.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

struct Picture {
  const Art* art = nullptr;  ///< owned by the stage catalogue

  bool operator==(const Picture&) const = default;
};

struct Lettering {
  std::string text;
  const TextStyle* style = nullptr;  ///< owned by the stage catalogue

  bool operator==(const Lettering&) const = default;
};

struct Fill {
  Colour colour;
  Box box;

  bool operator==(const Fill&) const = default;
};

/// A bitmap from outside the game, stretched over a box.
struct Photo {
  std::shared_ptr<const Bitmap> bitmap;
  Box box;

  bool operator==(const Photo&) const = default;
};

/// What a clip itself draws, beneath its children.
using Look = std::variant<std::monostate, Picture, Lettering, Fill, Photo>;

/// What a look covers. For lettering this is an estimate, since only the renderer knows the font.
Box boundsOf(const Look& look);

}  // namespace traybien
