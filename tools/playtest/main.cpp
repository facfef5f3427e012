/*
 * Reads the options, builds one driver over the stage catalogue and lets it converse over the
 * standard streams until the commands end. An exception that gets as far as main is printed and
 * gives exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/folders.h"
#include "app/settings_file.h"
#include "playtest/protocol.h"

int main(int argc, char** argv) try {
  using namespace traybien;
  std::string saveFolder;
  std::optional<std::string> settingsFile;
  std::uint64_t seed = 1;
  CLI::App app("Runs Tray Bien without a window, one command a line: see docs/playtest.md.", "playtest");
  app.add_option("--save-dir", saveFolder, "Keep the saves in this folder")->required();
  app.add_option("--seed", seed, "Seed of the random numbers");
  app.add_option("--settings", settingsFile, "Read the settings from this file");
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return app.exit(help);
  }

  const Driver::Setup setup{saveFolder, settingsFile ? readSettings(*settingsFile) : Settings{},
                            std::make_shared<SeededRandom>(seed)};
  // Declared before the driver, which keeps a reference to it and so must be destroyed first.
  StageCatalogue catalogue(assetsFolder());
  Driver driver(catalogue, assetsFolder(), setup);
  converse(driver, std::cin, std::cout, std::cerr);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "playtest: " << error.what() << '\n';
  return 1;
}
