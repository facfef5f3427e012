#pragma once

#include "runtime/picture_decoder.h"

namespace traybien {

/// Decodes PNG and JPEG with SDL_image. The bytes are looked over first, because the library would take a
/// dozen other formats, allocate whatever a header asks for, and paint the missing part of a JPEG grey.
class SdlPictureDecoder final : public PictureDecoder {
public:
  Bitmap decode(std::string_view bytes) const override;
};

}  // namespace traybien
