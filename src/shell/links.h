#pragma once

#include "runtime/browser.h"
#include "runtime/clip.h"
#include "shell/settings.h"
#include "shell/sounds.h"

namespace traybien {

/// Dims a link button that has nowhere to lead.
inline void showLink(Clip& button, bool hasAddress) { button.setAlpha(hasAddress ? 1 : 0.45); }

/// The two pages outside the game that the boards and the settings panel lead to.
class Links {
public:
  enum class Page { rating, social };

  Links(const Settings& settings, Browser& browser, Sounds& sounds)
      : settings_(settings), browser_(browser), sounds_(sounds) {}

  /// Gives a button its look, and returns what a press on it does.
  Clip::Handler fit(Clip& button, Page page);

private:
  const Settings& settings_;
  Browser& browser_;
  Sounds& sounds_;
};

}  // namespace traybien
