/*
 * Turns the bytes of a PNG or JPEG into RGBA pixels, telling the two apart by their first bytes
 * and refusing anything else. Before SDL_image decodes them, a walk over the chunks or markers
 * checks the declared size and that the data runs to its end mark. Both walks read through slice,
 * which throws at the first step past the data, so neither can run on for ever. A PNG is decoded
 * from a rebuilt copy, a JPEG from the bytes as they came.
 */
#include "platform/sdl_picture_decoder.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "platform/sdl.h"

namespace traybien {
namespace {

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view jpegSignature = "\xff\xd8\xff";

std::string_view slice(std::string_view bytes, std::size_t at, std::size_t size) {
  // The subtraction cannot wrap, as at has been checked by then; at + size could, for a huge size.
  if (at > bytes.size() || size > bytes.size() - at) {
    throw std::runtime_error("the picture is cut short");
  }
  return bytes.substr(at, size);
}

std::size_t bigEndian(std::string_view bytes, std::size_t at, std::size_t size) {
  std::size_t number = 0;
  for (const char byte : slice(bytes, at, size)) {
    // Without the cast, bytes from 0x80 up could be sign-extended. The bytes 01 02 give 1 * 256 +
    // 2 = 258.
    number = number << 8U | static_cast<unsigned char>(byte);
  }
  return number;
}

void checkSize(std::size_t width, std::size_t height) {
  constexpr std::size_t longestSide = 4096;
  constexpr std::size_t mostPixels = std::size_t{2048} * 2048;
  // 4096 x 1024 just passes, 4096 x 1025 does not.
  if (width > longestSide || height > longestSide || width * height > mostPixels) {
    throw std::runtime_error(fmt::format("a picture of {} x {} is too large", width, height));
  }
}

/// Keeps only the chunks that make the pixels, since a small chunk of text can unpack to megabytes.
std::string checkedPng(std::string_view bytes) {
  constexpr std::array<std::string_view, 5> needed{"IHDR", "PLTE", "tRNS", "IDAT", "IEND"};
  constexpr std::size_t framing = 12;  // length, type and checksum
  std::string kept(pngSignature);
  std::string_view type;
  for (std::size_t at = pngSignature.size(); type != "IEND";) {
    // An IHDR with 13 bytes of data makes a chunk of 25, so the walk goes from 8 to 33. Each kept
    // chunk is copied with its checksum, which therefore still fits.
    const std::string_view chunk = slice(bytes, at, bigEndian(bytes, at, 4) + framing);
    type = chunk.substr(4, 4);
    if (type == "IHDR") {
      checkSize(bigEndian(chunk, 8, 4), bigEndian(chunk, 12, 4));
    }
    if (std::ranges::find(needed, type) != needed.end()) {
      kept += chunk;
    }
    at += chunk.size();
  }
  return kept;
}

bool startsJpegFrame(std::size_t marker) {
  return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

/// The others are padding, an escaped data byte, or markers that stand alone.
bool startsJpegSegment(std::size_t marker) {
  return marker > 0x01 && marker != 0xff && (marker < 0xd0 || marker > 0xd9);
}

/// Walks the markers up to the end of the image.
void checkJpeg(std::string_view bytes) {
  constexpr std::size_t startOfScan = 0xda;
  constexpr std::size_t endOfImage = 0xd9;
  constexpr int mostScans = 32;  // each costs a pass over the whole picture; encoders write about ten
  int scans = 0;
  for (std::size_t at = 0, marker = 0; marker != endOfImage;) {
    // With no 0xff left, this lands past the end and the next read throws. Otherwise at stays on
    // the marker byte itself, so a padding 0xff can still open the next marker.
    at = std::min(bytes.find('\xff', at), bytes.size()) + 1;
    marker = bigEndian(bytes, at, 1);
    if (startsJpegFrame(marker)) {
      checkSize(bigEndian(bytes, at + 6, 2), bigEndian(bytes, at + 4, 2));
    }
    if (marker == startOfScan && ++scans > mostScans) {
      throw std::runtime_error("the picture has too many scans");
    }
    if (startsJpegSegment(marker)) {
      // The length counts its own two bytes: 16 moves at by 17, just past the segment. Skipping it
      // keeps an end mark inside, say in an embedded thumbnail, from ending the walk.
      at += 1 + bigEndian(bytes, at + 1, 2);
    }
  }
}

Bitmap decodeWith(SDL_Surface* (*load)(SDL_RWops*), std::string_view bytes) {
  const std::unique_ptr<SDL_RWops, FreedBy<SDL_RWclose>> source(
      made(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), "read the picture"));
  const SurfacePtr decoded(made(load(source.get()), "decode the picture"));
  const SurfacePtr rgba(
      made(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), "convert the picture"));
  const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
  return {rgba->w, rgba->h, {pixels, pixels + std::ptrdiff_t{rgba->pitch} * rgba->h}};
}

}  // namespace

Bitmap SdlPictureDecoder::decode(std::string_view bytes) const {
  if (bytes.starts_with(pngSignature)) {
    // SDL reads the memory in place, and the rebuilt string lives until decodeWith has returned.
    return decodeWith(IMG_LoadPNG_RW, checkedPng(bytes));
  }
  if (bytes.starts_with(jpegSignature)) {
    checkJpeg(bytes);
    return decodeWith(IMG_LoadJPG_RW, bytes);
  }
  throw std::runtime_error("the picture is neither PNG nor JPEG");
}

}  // namespace traybien
