#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/save_folder.h"
#include "playtest/recording_log.h"
#include "playtest/silent_audio.h"
#include "runtime/application.h"
#include "runtime/browser.h"
#include "runtime/clock.h"
#include "runtime/random.h"
#include "runtime/stage.h"
#include "runtime/stage_catalogue.h"
#include "shell/settings.h"

namespace traybien {

class Main;

/// The real game, with its real stage, stores and network, but no window or sound device. Time moves only
/// when asked. It can do what a player can, and look.
class Driver {
public:
  struct Setup {
    std::filesystem::path saveFolder;
    Settings settings{};
    std::shared_ptr<Random> random = std::make_shared<SeededRandom>(1);
    /// The wall clock counts ticks from this time, so that a run is the same whenever it is made.
    TimeOfDay startTime{15, 25, 0};
  };

  struct Events {
    std::vector<std::string> sounds;
    std::vector<std::string> log;
    std::vector<std::string> opened;
  };

  Driver(StageCatalogue& catalogue, const std::filesystem::path& assets, const Setup& setup);
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  ~Driver();

  void tick(int ticks = 1);
  void down(Point at);
  void move(Point to);
  void up(Point at);
  void focus(bool active);

  std::string_view screen() const;
  const Clip* find(std::string_view path);
  /// What has happened since the last call.
  Events events();
  /// What the game would have written to standard error since the last call.
  std::vector<std::string> warnings();
  void shot(const std::filesystem::path& file, double scale = 1);

  Application& application();
  Stage& stage();
  const SilentAudio& audio() const { return audio_; }

private:
  struct TickClock final : Clock {
    TimeOfDay now() const override;

    Ticks sinceMidnight = 0;
  };

  struct RecordingBrowser final : Browser {
    void open(const std::string& address) override { opened.push_back(address); }

    std::vector<std::string> opened;
  };

  StageCatalogue& catalogue_;
  SaveFolder saveFolder_;
  SilentAudio audio_;
  RecordingBrowser browser_;
  TickClock clock_;
  std::shared_ptr<Random> random_;
  RecordingLog log_;
  std::unique_ptr<Main> game_;
  std::unique_ptr<Canvas> canvas_;
  double canvasScale_ = 0;
};

}  // namespace traybien
