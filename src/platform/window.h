#pragma once

#include <memory>
#include <string>

#include "runtime/application.h"

namespace traybien {

/// The game's resizable window, and the loop that runs an application in it.
class Window {
public:
  struct Style {
    std::string title;
    const Art& icon;
    const Art& surround;  ///< the tile for the bars round the stage
    bool fullscreen = false;
  };

  /// Throws if there is no display.
  explicit Window(const Style& style);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Returns when the player closes the window.
  void run(Application& application);

private:
  class Loop;
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace traybien
