/*
 * Runs the built game and the playtest tool as separate processes and judges them by exit status,
 * output and the files they leave. The fixture gives each test its own virtual desktop, with a
 * home folder for settings and saves, and a temporary folder besides. Refusals of the game go
 * through expectRefusal(), which wants status 1 and a single line. The last test installs the game
 * and plays it from there.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "platform/save_folder.h"
#include "support/game_window.h"

namespace traybien {
namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::PrintToString;
using testing::StartsWith;

class Program : public testing::Test {
protected:
  /// The program gives up with one line, which holds `clue`.
  void expectRefusal(const Command& program, const std::string& clue) const {
    const Outcome outcome = run(desktop.command(program));
    EXPECT_EQ(outcome.status, 1) << clue;
    EXPECT_THAT(outcome.errors, ElementsAre(AllOf(StartsWith("traybien: "), HasSubstr(clue))));
  }

  VirtualDesktop desktop;
  TempFolder folder;
};

TEST_F(Program, TellsItsVersionAndOptionsWithoutADisplay) {
  const auto answerTo = [this](const std::string& option) {
    // With DISPLAY empty the game itself refuses to run, as RefusesToRunUnseen shows, so these
    // options must be answered before a display is looked for.
    const Outcome outcome = run(desktop.command({"DISPLAY=", TRAYBIEN_PROGRAM, option}));
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.errors, IsEmpty());
    return outcome.output;
  };
  EXPECT_THAT(answerTo("--version"), MatchesRegex("Tray Bien [0-9]+\\.[0-9]+\\.[0-9]+\n"));
  EXPECT_THAT(answerTo("--help"), AllOf(HasSubstr("--fullscreen"), HasSubstr("--save-dir DIR"),
                                        HasSubstr("--settings FILE"), HasSubstr("--verbose")));
}

TEST_F(Program, RefusesBadOptions) {
  expectRefusal({TRAYBIEN_PROGRAM, "--turbo"}, "--turbo");
  expectRefusal({TRAYBIEN_PROGRAM, "--save-dir"}, "--save-dir");
}

TEST_F(Program, RefusesBadSettingsAndSaysWhere) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"probe_url = \"\"\nrating_url = \"unclosed\n", "bad.toml:2: "},
      {"\n\ncolour = \"red\"\n", "bad.toml:3: unknown setting \"colour\""},
      {"social_url = 7\n", "bad.toml:1: \"social_url\""},
  };
  for (const auto& [content, clue] : cases) {
    expectRefusal({TRAYBIEN_PROGRAM, "--settings", folder.write("bad.toml", content)}, clue);
  }
  expectRefusal({TRAYBIEN_PROGRAM, "--settings", folder.path() / "absent.toml"}, "absent.toml");

  // With no --settings, the file in the user's own configuration folder is read and held to the
  // same rules.
  const fs::path usersOwn = desktop.home().write(".config/traybien/settings.toml", "what?");
  expectRefusal({TRAYBIEN_PROGRAM}, usersOwn.string() + ":1: ");
}

TEST_F(Program, RefusesToRunUnseen) { expectRefusal({"DISPLAY=", TRAYBIEN_PROGRAM}, "no display"); }

TEST_F(Program, LeavesSavesAloneForAsLongAsAnotherCopyHasThem) {
  // Optional, so that the test can let go of the folder midway.
  std::optional<SaveFolder> first(folder.path());
  expectRefusal({TRAYBIEN_PROGRAM, "--save-dir", folder.path()}, "already running");
  const Command playtest{TRAYBIEN_PLAYTEST, "--save-dir", folder.path()};
  const Outcome refused = run(playtest);
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.errors, ElementsAre(HasSubstr("already running")));
  EXPECT_TRUE(is_empty(folder.path()));

  // A child started while the folder is held must not keep hold of it. The echoed line proves that
  // `cat` runs, and it is still alive when `second` asks for the folder.
  const Process browser(Command{"cat"});
  browser.writeLine("started");
  ASSERT_TRUE(browser.readLine());
  first.reset();

  Process second(playtest);
  second.writeLine("screen");
  // An answer means that `second` has the folder by now, so the next copy must be refused.
  ASSERT_TRUE(second.readLine()) << PrintToString(second.errors());
  EXPECT_EQ(Process(playtest).wait(), 1);
  // A killed process cannot tidy up, yet its hold on the folder must end with it.
  second.signal(SIGKILL);
  second.wait();
  EXPECT_EQ(Process(playtest).wait(), 0);
}

TEST_F(Program, NamesAnAssetThatIsBrokenOrMissing) {
  const fs::path program = folder.path() / "traybien";
  const fs::path assets = folder.path() / "assets";
  fs::copy(TRAYBIEN_PROGRAM, program);
  fs::copy(TRAYBIEN_SOURCE_ASSETS, assets, fs::copy_options::recursive);

  // Most of these are not needed until well into the game, but are found out at once.
  for (const std::string name : {"stage/shop.json", "art/shop/card.svg", "sounds/nervos_4.ogg",
                                 "sounds/bgSnd.ogg", "fonts/Quicksand-Bold.ttf"}) {
    SCOPED_TRACE(name);
    // Each file is tried cut to 100 bytes and then gone. The copy at the end of the loop mends it,
    // so every round has one fault alone.
    fs::resize_file(assets / name, 100);
    expectRefusal({program}, name);
    fs::remove(assets / name);
    // Nothing lists the stage files, so a lost one is known only by a symbol that it held.
    expectRefusal({program}, name.starts_with("stage") ? "shopWindow" : name);
    fs::copy(fs::path(TRAYBIEN_SOURCE_ASSETS) / name, assets / name);
  }
}

TEST_F(Program, InstallsAsAGameThatRunsFromItsPrefix) {
  // The space checks that no path is split on the way.
  const fs::path prefix = folder.path() / "a prefix";
  const Outcome installed = run({TRAYBIEN_CMAKE, "--install", TRAYBIEN_BUILD_FOLDER, "--prefix", prefix});
  ASSERT_EQ(installed.status, 0) << PrintToString(installed.errors);

  const Outcome validated = run({"desktop-file-validate", prefix / "share/applications/traybien.desktop"});
  EXPECT_EQ(validated.status, 0);
  EXPECT_EQ(validated.output, "");
  EXPECT_TRUE(is_regular_file(prefix / "share/icons/hicolor/scalable/apps/traybien.svg"));
  EXPECT_FALSE(exists(prefix / "bin/playtest"));

  GameWindow game(desktop, {prefix / "bin/traybien"});
  EXPECT_TRUE(game.openMap()) << PrintToString(game.log());
  EXPECT_EQ(game.quit(), 0) << PrintToString(game.log());
  // The saves land in the desktop's home, as no --save-dir was given.
  EXPECT_TRUE(exists(desktop.home().path() / ".local/share/traybien/zafrin.db"));

  // It has nothing to fall back on in the source tree.
  fs::remove_all(prefix / "share/traybien");
  expectRefusal({prefix / "bin/traybien"}, prefix / "share/traybien");
}

}  // namespace
}  // namespace traybien
