/*
 * Turns the command line into Options, reads the settings, builds the platform objects and runs
 * the game in the window. The locals of play() are destroyed in reverse order, so the game goes
 * before the audio, clock, random source and log that it was handed. Exceptions from any of this
 * end in main(), which prints the message and returns 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "app/folders.h"
#include "app/main_object.h"
#include "app/settings_file.h"
#include "platform/desktop.h"
#include "platform/mixer_audio.h"
#include "platform/window.h"

namespace traybien {
namespace {

struct Options {
  bool fullscreen = false;
  bool verbose = false;
  std::string saveFolder = defaultSaveFolder();
  // Empty unless --settings is given, which lets settingsFor() tell a file that the user named
  // from the default one.
  std::optional<std::string> settingsFile;
};

Settings settingsFor(const Options& options) {
  if (options.settingsFile) {
    // A named file has to exist, since readSettings() throws otherwise; a missing default file
    // just leaves the default settings.
    return readSettings(*options.settingsFile);
  }
  // With an error code to fill, exists() reports a path that it cannot examine as absent instead
  // of throwing.
  std::error_code ignored;
  return exists(defaultSettingsFile(), ignored) ? readSettings(defaultSettingsFile()) : Settings{};
}

void play(const Options& options) {
  Settings settings = settingsFor(options);
  // Before the window, so that a second copy shows none.
  const SaveFolder saveFolder(options.saveFolder);
  const std::filesystem::path assets = assetsFolder();
  StageCatalogue catalogue(assets);
  Window window({"Tray Bien", catalogue.art("icon"), catalogue.art("ui/surround"), options.fullscreen});

  ConsoleLog log(options.verbose);
  MixerAudio audio(assets / "sounds", log);
  SystemBrowser browser(log);
  const SystemClock clock;
  SeededRandom random(std::random_device{}());
  Main game(catalogue, saveFolder, std::move(settings), {audio, browser, clock, random, log});
  window.run(game);
}

}  // namespace
}  // namespace traybien

int main(int argc, char** argv) try {
  traybien::Options options;
  CLI::App app("Tray Bien: run a fast-food counter for 54 days.", "traybien");
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  app.add_option("--save-dir", options.saveFolder, "Keep the saves in this folder")->type_name("DIR");
  app.add_option("--settings", options.settingsFile, "Read the settings from this file")->type_name("FILE");
  app.add_flag("--verbose", options.verbose, "Print the debug log");
  app.set_version_flag("--version", "Tray Bien " TRAYBIEN_VERSION);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& helpOrVersion) {
    // Help and version requests arrive as exceptions too, and exit() prints their text. Real parse
    // errors pass this handler by and reach the outer one.
    return app.exit(helpOrVersion);
  }
  traybien::play(options);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "traybien: %s\n", error.what());
  return 1;
}
