/*
 * Paints a small stage into a larger canvas and reads single pixels back, then checks at which
 * scale a cached tile is served again.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include "platform/picture_cache.h"
#include "support/small_stage.h"

namespace traybien {
namespace {

constexpr Colour red{255, 0, 0};
constexpr Colour blue{0, 0, 255};

TEST(Canvas, FitsTheStageIntoAnyShapeWithSharpArtAndNothingOutsideIt) {
  SmallStage stage(R"({"root": {"children": [
    {"fill": "#0000ff", "box": [-500, -500, 2000, 2000]}, {"art": "dot", "x": 100, "y": 50}]}})");
  DrawList picture;
  appendShown(picture, Clip(stage.symbol()), 1);

  // Twice the stage's size, with bars of 200 pixels at the sides.
  Canvas canvas(2000, 960, stage.dot());
  canvas.paint(picture);

  // The dot's centre, x 100, lands on pixel 100 * 2 + 200 = 400. Red from 390 to 409 makes it 20
  // pixels wide with hard edges, since the pixels next to it are pure blue.
  EXPECT_EQ(canvas.pixel(389, 100), blue);
  EXPECT_EQ(canvas.pixel(390, 100), red);
  EXPECT_EQ(canvas.pixel(409, 109), red);
  EXPECT_EQ(canvas.pixel(410, 109), blue);
  EXPECT_EQ(canvas.pixel(200, 500), blue);
  // The blue box reaches far beyond the stage, so blue here would mean that the picture spills
  // into the bars.
  EXPECT_EQ(canvas.pixel(100, 500), red) << "the surround";
}

TEST(PictureCache, AnOldTileServesAfterAResizeUnlessItIsFarTooSmall) {
  SmallStage stage(R"({"root": {}})");
  const SurfacePtr surface = blankSurface(8, 8);
  const RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  PictureCache cache(*renderer);
  // One cache goes through all three steps, so their order matters: the 0.25 tile still serves at
  // 0.5, but at 2.25 it is nine times too small and a new one is made.
  for (const auto& [window, tile] : {std::pair{0.25, 0.25}, std::pair{0.5, 0.25}, std::pair{2.25, 2.25}}) {
    cache.setScale(window);
    EXPECT_EQ(cache.tile(stage.dot(), 1).scale, tile);
  }
}

}  // namespace
}  // namespace traybien
