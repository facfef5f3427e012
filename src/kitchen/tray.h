#pragma once

#include "kitchen/burger.h"
#include "menus/tray_contents.h"
#include "runtime/pointer.h"
#include "shell/sounds.h"

namespace traybien {

/// The one tray in play: what lies on it, its picture, and the unseen handle by which it is dragged.
class Tray {
public:
  Tray(Scene& scene, Pointer& pointer, Sounds& sounds);

  const TrayContents& contents() const { return contents_; }
  /// Whether a tray has been taken from the stack.
  bool pttava() const { return pttava_; }
  bool accepts(Item item) const { return pttava_ && contents_.accepts(item); }

  void takeFromStack();
  /// Only for an item that it accepts.
  void put(Item item);
  /// Tray back: empties it and puts it away.
  void tavainapoi();
  /// The day is over: a dragged tray returns, and the burger goes out of sight.
  void retire();

  /// Tray taken: starts a drag, if the handle is at rest.
  void tavaLuat();
  /// Sets the handle's tip where the player is aiming, and returns it: it tells what the tray is dropped on.
  const Clip& aimTip();
  void snapBack();
  void tick();

private:
  void returnHandle(std::function<void()> then);
  /// Ends the following of the handle, with everything exactly where it stood before.
  void res();

  Scene& scene_;
  Pointer& pointer_;
  Sounds& sounds_;
  Clip& tava2_;    ///< the tray itself, with the side items as its children
  Clip& element_;  ///< the handle
  Clip& varf_;     ///< its tip
  Burger burger_;
  TrayContents contents_;
  Point carriedTip_;  ///< where on the handle the tip lies for the latest grip
  bool pttava_ = false;
  bool following_ = false;
};

}  // namespace traybien
