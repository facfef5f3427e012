#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "kitchen/goods.h"
#include "shell/board.h"
#include "support/cook.h"

namespace traybien {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

void findControls(const Clip& clip, std::vector<Point>& centres) {
  if (!clip.present()) {
    return;
  }
  if (clip.blueprint().press != Blueprint::Press::none) {
    centres.push_back(clip.bounds().centre());
  }
  for (const auto& child : clip.children()) {
    findControls(*child, centres);
  }
}

/// Presses, drags, waits and wanders off at random, in any order, sensible or not.
class Monkey {
public:
  Monkey(Player& player, std::uint64_t seed) : player_(player), dice_(seed) {}

  void act() {
    Driver& game = player_.game();
    const int roll = dice_.below(100);
    if (roll < 50) {
      player_.tapAt(somewhere());
    } else if (roll < 60) {
      dragTray();
    } else if (roll < 66) {
      game.down(somewhere());
    } else if (roll < 72) {
      game.move(somewhere());
    } else if (roll < 78) {
      game.up(somewhere());
    } else if (roll < 86) {
      game.focus(roll > 78);
    } else {
      player_.wait(dice_.below(60));
    }
    // Often not a single tick, so that presses also meet what has only just begun.
    player_.wait(dice_.below(3));
  }

private:
  /// Mostly a control, or little would ever happen; else any point in or around the stage.
  Point somewhere() {
    std::vector<Point> controls;
    findControls(player_.game().stage().screen().root(), controls);
    findControls(player_.game().stage().overlay().root(), controls);
    if (controls.empty() || dice_.below(5) == 0) {
      return {dice_.below(1000) - 100.0, dice_.below(680) - 100.0};
    }
    return controls.at(static_cast<std::size_t>(dice_.below(static_cast<int>(controls.size()))));
  }

  /// Half of the time to where the customers stand.
  void dragTray() {
    Driver& game = player_.game();
    const Clip* tray = game.find(player_.screen() == "tutorialul" ? "tavatutorial" : "element");
    const Point to = dice_.below(2) == 0 ? Point{1.0 * dice_.below(800), 150} : somewhere();
    game.down(tray != nullptr ? tray->bounds().centre() : somewhere());
    game.move(to);
    player_.wait(dice_.below(10));
    game.up(to);
  }

  Player& player_;
  SeededRandom dice_;
};

/// The parameter is the seed, so the test's name tells it even after a crash.
class MonkeyTest : public testing::TestWithParam<int> {
protected:
  /// Each seed starts at another point of the campaign, with money to spend.
  static Saves start() {
    Saves saves = Saves::before(1 + GetParam() * 17 % lastDay, GetParam() % 2 == 0);
    saves.zafrin["totalitate"] = 2000;
    return saves;
  }

  void noteSights() {
    unseen.erase(player.screen());
    std::erase_if(unseen, [this](std::string_view name) {
      const Clip* clip = player.game().find(name);
      return clip != nullptr && clip->shown();
    });
  }

  void expectStockInRange() {
    Entries saved = player.saved().zafrin2;
    for (const Goods& goods : allGoods) {
      EXPECT_THAT(saved[fmt::format("numaratoare{}", goods.key)], AllOf(Ge(0), Le(goods.full))) << goods.key;
    }
  }

  /// On the cover, and without a reset that would put the tutorial before day 1.
  bool readyForADay() { return player.screen() == "cover" && player.saved().zafrin2.contains("tut"); }

  const std::uint64_t seed = static_cast<std::uint64_t>(GetParam());
  Player player{start(), {.ratingUrl = "https://example.org/rate"}, seed};
  std::set<std::string_view> unseen{"cover",       "calendar",         "gameplay1", "tutorialul",
                                    dayBoard.clip, tutorialBoard.clip, "shop",      "setings"};
};

TEST_P(MonkeyTest, BreaksNothing) {
  constexpr int fewestActs = 10'000;
  constexpr int mostActs = 100'000;
  Monkey monkey(player, seed);
  for (int acts = 0; acts < fewestActs || !unseen.empty() || !readyForADay(); ++acts) {
    ASSERT_LT(acts, mostActs) << "stuck on " << player.screen() << ", never having seen "
                              << testing::PrintToString(unseen);
    monkey.act();
    noteSights();
    if (acts % 25 == 0) {
      expectStockInRange();
      ASSERT_FALSE(HasFailure()) << "after " << acts << " acts";
    }
  }
  EXPECT_THAT(player.game().warnings(), IsEmpty());

  player.game().up({-1, -1});
  player.game().focus(true);
  player.wait(30);  // or the press on Play might pass for the rest of a double click
  player.startDay(1);
  Cook cook(player);
  cook.playDay();
  EXPECT_EQ(cook.served(), 7);
  EXPECT_EQ(player.text("tablita2.scoreText2"), std::to_string(7 * 5 - cook.spent()));
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyTest, testing::Range(1, 7), testing::PrintToStringParamName());

}  // namespace
}  // namespace traybien
