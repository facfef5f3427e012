/*
 * Talks to the playtest tool through its pipes and checks its line protocol. A command is one line
 * and so is its answer: an empty object for plain success, a value for a question, an object with
 * "error" for a refusal. The tests that hold a conversation start their own process on a fresh
 * folder of saves; the last one leaves the folder out and expects the tool to give up.
 */
#include <SDL_image.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/sdl.h"
#include "support/player.h"
#include "support/process.h"

namespace traybien {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The real tool, on a game that is past the tutorial. An answer that is not flushed never arrives.
class Conversation {
public:
  explicit Conversation(int seed = 1) : tool_(commandFor(seed)) {}

  // If the tool has ended, there is no line to read and parsing "" throws, which fails the test.
  json ask(const std::string& command) const {
    tool_.writeLine(command);
    return json::parse(tool_.readLine().value_or(""));
  }

  void tell(const std::string& command) const { EXPECT_EQ(ask(command), json::object()) << command; }

  void tap(const std::string& clip) const {
    // The middle of the box is pressed: [130, 284, 358, 376] gives 244, 330. A clip that does not
    // exist answers null, so at() throws.
    const std::vector<double> box = ask("find " + clip).at("box");
    for (const char* phase : {"move", "down", "up"}) {
      tell(fmt::format("{} {} {}", phase, (box.at(0) + box.at(2)) / 2, (box.at(1) + box.at(3)) / 2));
    }
  }

  Process& tool() { return tool_; }

private:
  Command commandFor(int seed) const {
    Saves::before(1).write(folder_.path());
    return {TRAYBIEN_PLAYTEST,
            "--save-dir",
            folder_.path(),
            "--seed",
            std::to_string(seed),
            "--settings",
            folder_.write("settings.toml", R"(rating_url = "https://example.org/rate")")};
  }

  // Must stay above `tool_`: members are built in this order, and commandFor() writes the saves
  // and settings here before the process starts.
  TempFolder folder_;
  Process tool_;
};

TEST(Playtest, PlaysAndLooks) {
  Conversation game;
  game.tell("focus 0");
  game.tell("tick 100");
  // Without focus the ticks lead to no screen; the same 100 with focus reach the cover.
  EXPECT_EQ(game.ask("screen"), R"({"label": ""})"_json);
  game.tell("focus 1");
  game.tell("tick 100");
  EXPECT_EQ(game.ask("screen"), R"({"label": "cover"})"_json);
  EXPECT_EQ(game.ask("find butonplay"), R"({"shown": true, "frame": 1, "x": 244, "y": 330, "scale": 1,
                                            "text": "", "box": [130, 284, 358, 376]})"_json);
  EXPECT_EQ(game.ask("find butonplay.nobody"), nullptr);

  // Empties the record, since an `events` answer holds only what came after the one before.
  game.ask("events");
  game.tap("butonplay");
  EXPECT_EQ(game.ask("events"), R"({"sounds": ["butoaneSnd"], "log": ["0"], "opened": []})"_json);
  EXPECT_EQ(game.ask("events"), R"({"sounds": [], "log": [], "opened": []})"_json);

  game.tap("meniuintreg.lvl1");
  EXPECT_EQ(game.ask("find tablita2.scoreText2").at("shown"), false);
  game.tell("tick 4000");
  EXPECT_EQ(game.ask("find tablita2.scoreText2").at("text"), "0");
  game.tap("tablita2.butonratetablita");
  EXPECT_THAT(game.ask("events").at("opened"), ElementsAre("https://example.org/rate"));

  EXPECT_EQ(game.tool().wait(), 0);
  EXPECT_THAT(game.tool().errors(), IsEmpty());
}

TEST(Playtest, ARunDependsOnItsSeedAlone) {
  const auto dayWith = [](int seed) {
    // Each run has a folder of its own, so the seed is all that differs.
    const Conversation game(seed);
    game.tell("tick 100");
    game.tap("butonplay");
    game.tap("meniuintreg.lvl1");
    game.tell("tick 2000");
    return game.ask("events");
  };
  const json first = dayWith(7);
  EXPECT_EQ(dayWith(7), first);
  EXPECT_NE(dayWith(8), first);
}

TEST(Playtest, DrawsTheStageAtAnyScale) {
  const Conversation game;
  const TempFolder folder;
  const std::string file = folder.path() / "shot.png";
  for (const auto& [scale, width] : {std::pair{"", 800}, std::pair{"0.5", 400}}) {
    // An empty scale leaves the default, 800 by 480; 0.5 gives 400 by 240.
    game.tell(fmt::format("shot {} {}", file, scale));
    const SurfacePtr picture(IMG_Load(file.c_str()));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, width);
    EXPECT_EQ(picture->h, width * 3 / 5);
  }
}

TEST(Playtest, AnswersABadCommandWithAnErrorAndCarriesOn) {
  Conversation game;
  for (const char* command : {"", "dance", "\xff\xfe", "tick", "tick -1", "tick 1.5", "tick 100 100",
                              "tick 99999999999", "down 1", "move nan 1", "up 1 \xff", "focus 2", "find",
                              "screen now", "shot /dev/null/shot.png", "shot shot.png 0"}) {
    EXPECT_TRUE(game.ask(command)["error"].is_string()) << command;
  }
  // Still no screen: none of the refused commands moved the game on.
  EXPECT_EQ(game.ask("screen").at("label"), "");
  EXPECT_EQ(game.tool().wait(), 0);
}

TEST(Playtest, NeverFallsBackOnThePlayersOwnSaves) {
  const Outcome outcome = run({TRAYBIEN_PLAYTEST});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.errors, ElementsAre(HasSubstr("--save-dir")));
}

}  // namespace
}  // namespace traybien
