#pragma once

#include <memory>
#include <string_view>

#include "runtime/draw_list.h"
#include "runtime/pointer.h"
#include "runtime/scene.h"

namespace traybien {

/// All that the player sees and touches: the scene of the current screen, and above it an overlay that
/// lasts for the whole run.
class Stage {
public:
  Stage(std::shared_ptr<const Blueprint> firstScreen, std::shared_ptr<const Blueprint> overlay);
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage() = default;

  Scene& screen() { return *screen_; }
  Scene& overlay() { return overlay_; }
  Pointer& pointer() { return pointer_; }
  const Pointer& pointer() const { return pointer_; }

  /// Replaces the screen with fresh clips. Not to be called from one of the old screen's own handlers.
  Scene& show(std::shared_ptr<const Blueprint> screen);

  /// A clip of the screen or the overlay by its dotted path, or null.
  Clip* find(std::string_view path);
  /// The clip that a press at this point would go to, or null.
  Clip* pressTarget(Point point);

  /// While the screen is held, ticks pass it by. The overlay goes on, so what covers the screen can be
  /// closed.
  void hold(bool held) { held_ = held; }
  /// One tick of the overlay, then one of the screen.
  void tick();

  /// The picture a share (0 to 1) of the way from the last tick to the next.
  DrawList picture(double share) const;

private:
  std::unique_ptr<Scene> screen_;
  Scene overlay_;
  Pointer pointer_;
  bool held_ = false;
};

}  // namespace traybien
