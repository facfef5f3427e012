#pragma once

#include <string_view>

#include "runtime/look.h"
#include "runtime/port.h"

namespace traybien {

/// Decodes pictures that come from outside the game and cannot be trusted.
class PictureDecoder : public Port {
public:
  /// Throws std::runtime_error, saying why, unless the bytes are a sound PNG or JPEG of a sensible size.
  virtual Bitmap decode(std::string_view bytes) const = 0;
};

}  // namespace traybien
