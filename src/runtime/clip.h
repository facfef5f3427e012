#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/blueprint.h"

namespace traybien {

/// A living thing on the stage: a picture, text, button or group, with a pose, a timeline of numbered
/// frames and children. It is made from a blueprint and owned by its parent.
///
/// A clip is either *put* somewhere (moveTo, setScale, a jump to a frame), and is then drawn there at
/// once, or it *glides* there (glideTo, tweens, a playing timeline), and is then drawn on its way until
/// the next tick.
class Clip {
public:
  enum class Event { press, release, click };
  using Handler = std::function<void()>;

  explicit Clip(std::shared_ptr<const Blueprint> blueprint, Clip* parent = nullptr);
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;
  ~Clip();

  const Blueprint& blueprint() const { return *blueprint_; }
  const std::string& name() const { return blueprint_->name; }

  // The tree.

  /// The clip at a dotted path of names below this one, or null.
  Clip* find(std::string_view path);
  /// The same for a clip that has to be there. Throws AssetError if it is not.
  Clip& operator[](std::string_view path);
  const std::vector<std::unique_ptr<Clip>>& children() const { return children_; }
  /// Makes a new topmost child.
  Clip& add(std::shared_ptr<const Blueprint> blueprint);
  /// Makes a new sibling that lies right above this clip.
  Clip& addAbove(std::shared_ptr<const Blueprint> blueprint);
  /// Takes it out of its parent for good. Nothing may refer to it any more: no tween, and no held press.
  void destroy();
  /// Puts it above its siblings.
  void raise();

  // Pose and look.

  const Pose& pose() const { return pose_; }
  /// The pose to draw, a share (0 to 1) of the way through the current tick.
  Pose poseAt(double share) const { return gliding_ ? before_.towards(pose_, share) : pose_; }
  void setPose(const Pose& pose);
  void glideTo(const Pose& pose);
  Point position() const { return {pose_.x, pose_.y}; }
  void moveTo(Point position);
  void glideTo(Point position);
  double scale() const { return pose_.scaleX; }
  void setScale(double scale);
  void setAlpha(double alpha);
  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  /// Whether it is drawn whenever its parent is: visible, on the parent's frame and not at scale 0.
  bool present() const { return visible_ && onFrame_ && !pose_.collapsed(); }
  /// Whether it and all its parents are present.
  bool shown() const;

  const Look& look() const { return look_; }
  /// Empty for a clip that is no text field.
  std::string_view text() const;
  void setText(std::string text);
  void setNumber(long long number) { setText(std::to_string(number)); }

  /// What it covers, in stage coordinates.
  Box bounds() const;
  bool touches(const Clip& other) const { return bounds().overlaps(other.bounds()); }

  // The timeline. A frame or label that is not there is an AssetError.

  int frame() const { return frame_; }
  int lastFrame() const { return blueprint_->frames; }
  bool onLastFrame() const { return frame_ == lastFrame(); }
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void playFrom(int frame);
  void stopAt(int frame);
  void stopAt(std::string_view label);
  /// Ends the last tick's glides, here and in everything drawn below.
  void settle();
  /// Moves every playing timeline, here and below, on by one frame.
  void advance();

  // The pointer.

  /// Arms the clip, in place of any earlier handler for that event; a null handler disarms it.
  void on(Event event, Handler handler);
  void onPress(Handler handler) { on(Event::press, std::move(handler)); }
  void fire(Event event) const;
  /// The topmost present clip, this one or below it, that takes presses at a point of the stage.
  Clip* pressTarget(Point point);

private:
  struct Handlers;
  enum class Arrival { jump, step };

  Clip* child(std::string_view name, bool onFrameOnly);
  std::vector<std::unique_ptr<Clip>>::iterator placeInParent();
  std::string path() const;
  Pose stagePose() const;
  Box localBounds() const;
  void showFrame(int frame, Arrival arrival);
  void followTracks(int parentFrame, Arrival arrival);
  void rewind();
  void step();

  std::shared_ptr<const Blueprint> blueprint_;
  Clip* parent_;
  bool visible_;
  bool onFrame_ = true;
  bool playing_;
  bool gliding_ = false;
  bool hasTimelines_;  ///< here or below; the tick skips the thousands of clips that have none
  int frame_ = 1;
  Pose pose_;
  Pose before_;  ///< where the current glide began
  std::vector<std::unique_ptr<Clip>> children_;
  Look look_;
  std::unique_ptr<Handlers> handlers_;
};

}  // namespace traybien
