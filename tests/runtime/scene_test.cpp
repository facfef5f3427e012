/*
 * Drives a small scene tick by tick and checks timelines, tweens, timers and drawing against exact
 * tick counts. There are 30 ticks to a second, so 0.1 seconds are 3 ticks. The metronome test at
 * the end covers how real time is turned into those ticks.
 */
#include "runtime/scene.h"

#include <gmock/gmock.h>

#include "runtime/draw_list.h"
#include "runtime/metronome.h"
#include "support/small_stage.h"

namespace traybien {
namespace {

using testing::ElementsAre;

class SceneTest : public testing::Test {
protected:
  void tick(int ticks) {
    for (int done = 0; done < ticks; ++done) {
      // Counted up first, so that callbacks run by the scene see the number of the current tick.
      ++now;
      scene.tick();
    }
  }

  /// Where the ball is drawn half way through the tick.
  double drawnX() {
    DrawList list;
    appendShown(list, scene.root(), 0.5);
    return list.front().pose.x;
  }

  // The man moves 10 per frame, from 0 on frame 1 to 90 on frame 10. "spin" is on from frame 3 and
  // goes back to its frame 2 after its third.
  SmallStage stage{R"({"root": {"children": [
    {"name": "ball", "art": "dot"},
    {"name": "walk", "frames": 10, "stops": [4], "children": [
      {"name": "man", "keys": [{"frame": 1, "x": 0}, {"frame": 10, "x": 90}]},
      {"name": "spin", "on": [3, 10], "label": "turn", "frames": 3, "plays": true, "loop": 2}]}]}})"};
  Scene scene{stage.symbol()};
  Clip& ball = scene["ball"];
  int now = 0;
};

TEST_F(SceneTest, TimelinesHaltAtStopsAndChildrenStartOverWhenTheyComeOn) {
  Clip& walk = scene["walk"];
  walk.play();
  tick(2);
  EXPECT_EQ(walk["spin"].frame(), 1);
  // The parent halts at 4 after one tick, while "spin" goes from 1 through 2 and 3 back to 2.
  tick(3);
  EXPECT_EQ(walk.frame(), 4);
  EXPECT_EQ(walk["man"].position().x, 30);
  EXPECT_EQ(walk["spin"].frame(), 2) << "it loops on while its parent stands";

  walk.play();
  tick(20);
  EXPECT_EQ(walk.frame(), 10);
  // Takes "spin" off, so that it comes on afresh at "turn" and starts from frame 1.
  walk.stopAt(1);
  walk.stopAt("turn");
  EXPECT_EQ(walk.frame(), 3);
  EXPECT_EQ(walk["spin"].frame(), 1);
}

TEST_F(SceneTest, ATweenWaitsItsDelayAndLandsExactlyInTheTickOfItsCompletion) {
  for (const Ease ease : {Ease::linear, Ease::elasticIn, Ease::elasticOut, Ease::bounceIn, Ease::bounceOut}) {
    ball.moveTo({0.1, 0.7});
    std::vector<Point> landings;
    scene.tween(ball, {.to = Point{-7.65, 213}, .seconds = 0.2, .ease = ease, .delay = 0.1, .then = [&] {
                         landings.push_back(ball.position());
                       }});
    // The delay takes 3 ticks and the motion 6, so the landing falls in the ninth. It is compared
    // exactly, since a position merely computed from the curve could be off by a rounding error.
    tick(3);
    EXPECT_EQ(ball.position(), (Point{0.1, 0.7}));
    tick(5);
    EXPECT_TRUE(landings.empty());
    tick(1);
    EXPECT_THAT(landings, ElementsAre(Point{-7.65, 213}));
  }
}

TEST_F(SceneTest, ALaterTweenTakesAValueOverAndTheEarlierStillCompletes) {
  bool completed = false;
  scene.tween(ball, {.to = Point{60, 0}, .scale = 3, .seconds = 1, .then = [&] { completed = true; }});
  tick(1);
  scene.tween(ball, {.scale = 0, .seconds = 0.1});
  // The first tween ends at tick 30. By then the second has held the scale at 0 for long, and the
  // first must not set it to 3.
  tick(29);
  EXPECT_EQ(ball.scale(), 0);
  EXPECT_EQ(ball.position().x, 60);
  EXPECT_TRUE(completed);
}

TEST_F(SceneTest, ATimerCountsSecondsFromItsOwnStart) {
  std::vector<std::pair<int, int>> fired;
  Timer& timer = scene.timer([&](int seconds) { fired.emplace_back(now, seconds); });
  tick(7);
  scene.start(timer);
  tick(65);
  // Restarted at tick 72, so the count begins again and the next call comes at 102 with 1, not at
  // 97 with 3.
  scene.start(timer);
  tick(30);
  timer.stop();
  tick(60);
  EXPECT_THAT(fired, ElementsAre(std::pair(37, 1), std::pair(67, 2), std::pair(102, 1)));
}

TEST_F(SceneTest, MotionIsDrawnBetweenTicksButAClipThatIsPutDoesNotSmear) {
  scene.tween(ball, {.to = Point{60, 0}, .seconds = 0.2, .ease = Ease::linear});
  tick(2);
  // The ball moves 10 a tick. After two ticks it has gone from 10 to 20, and half way is 15.
  EXPECT_DOUBLE_EQ(drawnX(), 15);
  tick(5);
  EXPECT_EQ(drawnX(), 60);
  ball.moveTo({300, 0});
  // Drawing between the old place and the new would give 180.
  EXPECT_EQ(drawnX(), 300);
}

TEST(Metronome, KeepsThirtyTicksASecondAndDoesNotRaceAfterAStall) {
  Metronome metronome;
  int ticks = 0;
  // One frame more than a second holds, so that rounding in the sum cannot cost the thirtieth
  // tick.
  for (int frame = 0; frame < 145; ++frame) {
    ticks += metronome.ticksAfter(Metronome::Seconds(1.0 / 144));
  }
  EXPECT_EQ(ticks, 30);
  // Ten seconds would be 300 ticks. The rest is dropped and not saved up, as the next call shows.
  EXPECT_LE(metronome.ticksAfter(Metronome::Seconds(10)), 3);
  EXPECT_EQ(metronome.ticksAfter(Metronome::Seconds(0)), 0);
}

}  // namespace
}  // namespace traybien
