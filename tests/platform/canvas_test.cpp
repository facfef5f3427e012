#include "platform/canvas.h"

#include <gtest/gtest.h>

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

  EXPECT_EQ(canvas.pixel(389, 100), blue);
  EXPECT_EQ(canvas.pixel(390, 100), red);
  EXPECT_EQ(canvas.pixel(409, 109), red);
  EXPECT_EQ(canvas.pixel(410, 109), blue);
  EXPECT_EQ(canvas.pixel(200, 500), blue);
  EXPECT_EQ(canvas.pixel(100, 500), red) << "the surround";
}

}  // namespace
}  // namespace traybien
