/*
 * Hands `SdlPictureDecoder` pictures made on the spot, some intact and some cut or altered, and
 * checks the pixels or the reason for refusal. `refusal` turns both outcomes into text, so one
 * comparison tells whether a picture was accepted or why it was not. Size, format and scan count
 * each have their own message, which shows which check has stopped a picture.
 */
#include "platform/sdl_picture_decoder.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/test_pictures.h"

namespace traybien {
namespace {

constexpr Colour orange{240, 130, 20};

// Only a `std::runtime_error` counts as a refusal; anything else that is thrown fails the test.
std::string refusal(std::string_view bytes) {
  try {
    SdlPictureDecoder().decode(bytes);
    return "accepted";
  } catch (const std::runtime_error& error) {
    return error.what();
  }
}

TEST(SdlPictureDecoder, DecodesPngAndJpeg) {
  for (const std::string& bytes : {plainPng(35, 45, orange), plainJpeg(35, 45, orange)}) {
    const Bitmap bitmap = SdlPictureDecoder().decode(bytes + "trailing bytes");
    EXPECT_EQ(bitmap.width, 35);
    EXPECT_EQ(bitmap.height, 45);
    // Exactly 6,300 bytes, four for each pixel, which leaves no room for padding at the ends of
    // rows.
    ASSERT_EQ(bitmap.rgba.size(), 35U * 45 * 4);
    // The last pixel shows that decoding got to the end. JPEG loses a little colour, hence the
    // tolerance of 3, but alpha must be fully opaque even though JPEG has none.
    const auto lastPixel = bitmap.rgba.end() - 4;
    EXPECT_NEAR(lastPixel[0], orange.red, 3);
    EXPECT_NEAR(lastPixel[1], orange.green, 3);
    EXPECT_NEAR(lastPixel[2], orange.blue, 3);
    EXPECT_EQ(lastPixel[3], 255);
  }
}

TEST(SdlPictureDecoder, RefusesOtherFormats) {
  // Beside an empty and a web reply there are a PPM and an SVG, real picture formats that must be
  // turned away all the same.
  for (const char* bytes :
       {"", "<html>Not found</html>", "P3 1 1 255 0 0 0 ", R"(<svg width="9" height="9"/>)"}) {
    EXPECT_EQ(refusal(bytes), "the picture is neither PNG nor JPEG") << bytes;
  }
}

TEST(SdlPictureDecoder, RefusesAbsurdSizesFromTheHeaderAlone) {
  for (const auto plain : {plainPng, plainJpeg}) {
    EXPECT_EQ(refusal(plain(4096, 2, orange)), "accepted");
    EXPECT_EQ(refusal(plain(4097, 2, orange)), "a picture of 4097 x 2 is too large");
    EXPECT_EQ(refusal(plain(2, 4097, orange)), "a picture of 2 x 4097 is too large");
    // Both sides are below 4096 here, so the area of 4,200,000 pixels must be what is refused.
    // With 400 bytes left, the verdict has to come from the header, before any pixels are decoded.
    EXPECT_EQ(refusal(plain(2100, 2000, orange).substr(0, 400)), "a picture of 2100 x 2000 is too large");
  }
}

TEST(SdlPictureDecoder, RefusesAPictureCutAnywhere) {
  for (const std::string& bytes : {plainPng(64, 64, orange), plainJpeg(64, 64, orange)}) {
    // Every length is tried, from nothing to a single missing byte, since a decoder may fill up a
    // cut picture instead of reporting it.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
      ASSERT_NE(refusal(bytes.substr(0, size)), "accepted") << size << " of " << bytes.size();
    }
  }
}

TEST(SdlPictureDecoder, RefusesSpoiltPixels) {
  std::string png = plainPng(64, 64, orange);
  // Overwrites the start of the compressed data right after the chunk's name; header and size stay
  // valid, so only decoding can fail.
  png.replace(png.find("IDAT") + 4, 4, "oops");
  EXPECT_TRUE(refusal(png).starts_with("cannot decode")) << refusal(png);
}

TEST(SdlPictureDecoder, RefusesAJpegOfEndlessScans) {
  std::string jpeg = plainJpeg(64, 64, orange);
  // FF DA starts a scan, and the last two bytes are the end-of-image marker. What lies between is
  // inserted 100 times before itself, which gives a well-formed file with at least 101 scans that
  // is small but slow to decode.
  const std::size_t start = jpeg.find("\xff\xda");
  const std::string scan = jpeg.substr(start, jpeg.size() - 2 - start);
  for (int copy = 0; copy < 100; ++copy) {
    jpeg.insert(start, scan);
  }
  EXPECT_EQ(refusal(jpeg), "the picture has too many scans");
}

}  // namespace
}  // namespace traybien
