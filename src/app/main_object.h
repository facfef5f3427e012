#pragma once

#include <optional>
#include <variant>

#include "app/day_screen.h"
#include "app/tutorial_screen.h"
#include "levelmap/level_map.h"
#include "platform/curl_network.h"
#include "platform/placeholder_ads.h"
#include "platform/save_folder.h"
#include "platform/sdl_picture_decoder.h"
#include "platform/sqlite_store.h"
#include "runtime/application.h"
#include "runtime/stage_catalogue.h"
#include "shell/music.h"

namespace traybien {

/// The whole game. It owns what lasts for a run, makes each screen afresh on arrival, and hands the rooms
/// the callbacks by which they lead to each other.
class Main final : public Application {
public:
  /// What differs between the real window and a scripted run.
  struct Outside {
    Audio& audio;
    Browser& browser;
    const Clock& clock;
    Random& random;
    Log& log;
  };

  Main(StageCatalogue& catalogue, const SaveFolder& saveFolder, Settings settings, const Outside& outside);

  DrawList prepare() override;
  void tick() override;
  void pointerDown(Point at) override;
  void pointerMove(Point to) override;
  void pointerUp(Point at) override;
  void setActive(bool active) override;
  DrawList picture(double share) const override { return stage_.picture(share); }
  bool cursorShown() const override { return stage_.pointer().cursorShown(); }

  /// The label of the screen that shows; empty for the preloader.
  std::string_view label() const;
  Stage& stage() { return stage_; }

private:
  enum class Screen { preloader, cover, calendar, gameplay1, tutorialul };

  /// A callback that asks for a jump. The jump waits for the end of the current event, since it destroys
  /// whatever asked for it.
  std::function<void()> jumpTo(Screen screen);
  void jumpToDay(int ziua);
  void finishJump();
  /// The same after a click, whose double must not act on the new screen.
  void finishPointersJump();
  void enter(Screen screen, Scene& scene);

  StageCatalogue& catalogue_;
  Settings settings_;
  Outside outside_;
  Stage stage_;
  SqliteStore zafrin_;
  SqliteStore zafrin2_;
  CurlNetwork network_;
  SdlPictureDecoder decoder_;
  PlaceholderAds ads_;

  Progress progress_;
  Sounds sounds_;
  Music music_;
  Links links_;
  Panel settingsPanel_;
  Feeds feeds_;
  PromotionOverlay promotionOverlay_;
  Promotions promotions_;
  Leftovers leftovers_;
  std::shared_ptr<const Blueprint> orderBubbles_;

  Screen screen_ = Screen::preloader;
  std::optional<Screen> next_;
  int ziua_ = 0;  ///< the day that the kitchen opens with
  std::variant<std::monostate, LevelMap, DayScreen, TutorialScreen> room_;
  bool active_ = true;
};

}  // namespace traybien
