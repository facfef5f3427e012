#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>

#include "platform/raster.h"

namespace traybien {

/// Sets lettering in its font, with its outline, at any scale.
class Typesetter {
public:
  Typesetter();
  Typesetter(const Typesetter&) = delete;
  Typesetter& operator=(const Typesetter&) = delete;
  ~Typesetter();

  /// Opens a style's font ahead of need. Throws if the file is not a font.
  TTF_Font& font(const TextStyle& style);
  Raster rasterise(const Lettering& lettering, double scale);

private:
  std::map<std::string, std::unique_ptr<TTF_Font, FreedBy<TTF_CloseFont>>> fonts_;
};

}  // namespace traybien
