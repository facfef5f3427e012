/*
 * Sends strokes through a small stage with overlapping clips and compares the press, release and
 * click events that two of them report. The lid and the decoration have no listeners, so they show
 * up by what they block or let through.
 */
#include <gmock/gmock.h>

#include "runtime/stage.h"
#include "support/small_stage.h"

namespace traybien {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public testing::Test {
protected:
  PointerTest() {
    for (const std::string name : {"low", "high"}) {
      Clip& clip = stage.screen()[name];
      clip.on(Clip::Event::press, [this, name] { heard.push_back(name + " press"); });
      clip.on(Clip::Event::release, [this, name] { heard.push_back(name + " release"); });
      clip.on(Clip::Event::click, [this, name] { heard.push_back(name + " click"); });
    }
  }

  std::vector<std::string> stroke(Point from, Point to) {
    stage.pointer().down(from);
    stage.pointer().up(to);
    // Hands over the events and empties the list, so that strokes do not mix.
    return std::exchange(heard, {});
  }

  // "low" and "high" overlap from x 50 to 100, with "high" on top. The lid covers the lower half
  // of both; the decoration covers much more but takes no presses.
  SmallStage symbols{R"({"empty": {}, "root": {"children": [
    {"name": "low", "press": "button", "box": [0, 0, 100, 100]},
    {"name": "high", "press": "button", "box": [50, 0, 150, 100]},
    {"name": "lid", "press": "area", "box": [0, 50, 150, 100]},
    {"name": "decoration", "art": "dot", "scale": 100}]}})"};
  Stage stage{symbols.symbol(), symbols.symbol("empty")};
  std::vector<std::string> heard;
};

TEST_F(PointerTest, APressGoesToTheTopmostShownClipThatTakesPresses) {
  EXPECT_THAT(stroke({75, 10}, {75, 10}), ElementsAre("high press", "high release", "high click"));
  EXPECT_THAT(stroke({75, 60}, {75, 60}), IsEmpty());
  // Pressed on one clip and let go over another, so neither gets a click.
  EXPECT_THAT(stroke({10, 10}, {140, 10}), ElementsAre("low press", "high release"));

  stage.screen()["lid"].setVisible(false);
  stage.screen()["high"].setScale(0);
  EXPECT_THAT(stroke({75, 60}, {75, 60}), ElementsAre("low press", "low release", "low click"));
}

TEST_F(PointerTest, ADraggedClipKeepsItsOffsetAndGetsTheReleaseAnywhere) {
  Clip& low = stage.screen()["low"];
  low.onPress([&] { stage.pointer().startDrag(low); });
  EXPECT_THAT(stroke({10, 10}, {140, 70}), testing::Contains("low release")) << "though it is under the lid";
  // The pointer moves by (130, 60), and so does the clip, which started at the origin.
  EXPECT_EQ(low.position(), (Point{130, 60}));
}

}  // namespace
}  // namespace traybien
