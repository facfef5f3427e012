/*
 * Keeps a tree of clips: building and reordering it, finding clips by name or by point, moving
 * them and running their timelines. A frame change goes through showFrame, which decides which
 * children are on and has those follow their tracks, as a jump or as a glide. pose_ holds the
 * target at once, while before_ counts only as long as gliding_ is set, for drawing between ticks.
 * settle has to run before a new tick's movements, or they would be drawn from where an older
 * glide began.
 */
#include "runtime/clip.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

#include "runtime/asset_error.h"

namespace traybien {

struct Clip::Handlers {
  std::array<Handler, 3> byEvent;
};

Clip::Clip(std::shared_ptr<const Blueprint> blueprint, Clip* parent)
    : blueprint_(std::move(blueprint)),
      parent_(parent),
      visible_(blueprint_->visible),
      playing_(blueprint_->plays),
      hasTimelines_(blueprint_->frames > 1),
      frame_(blueprint_->firstFrame),
      pose_(blueprint_->pose),
      look_(blueprint_->look) {
  children_.reserve(blueprint_->children.size());
  for (const auto& child : blueprint_->children) {
    add(child);
  }
}

Clip::~Clip() = default;

Clip* Clip::find(std::string_view path) {
  const auto dot = path.find('.');
  const std::string_view name = path.substr(0, dot);
  if (name.empty()) {
    return nullptr;
  }
  // A clip on the current frame wins over one of the same name that is off it.
  Clip* found = child(name, true);
  if (found == nullptr) {
    found = child(name, false);
  }
  return found == nullptr || dot == std::string_view::npos ? found : found->find(path.substr(dot + 1));
}

Clip* Clip::child(std::string_view name, bool onFrameOnly) {
  for (const auto& candidate : children_) {
    if (onFrameOnly && !candidate->onFrame_) {
      continue;
    }
    if (candidate->name() == name) {
      return candidate.get();
    }
    // Unnamed groups are transparent: their children are found as if they lay directly in this
    // clip.
    if (Clip* inside = candidate->name().empty() ? candidate->child(name, onFrameOnly) : nullptr) {
      return inside;
    }
  }
  return nullptr;
}

Clip& Clip::operator[](std::string_view path) {
  Clip* found = find(path);
  if (found == nullptr) {
    throw AssetError(fmt::format("the stage has no clip {}{}", this->path(), path));
  }
  return *found;
}

std::string Clip::path() const {
  return (parent_ != nullptr ? parent_->path() : "") + (name().empty() ? "" : name() + ".");
}

Clip& Clip::add(std::shared_ptr<const Blueprint> blueprint) {
  Clip& added = *children_.emplace_back(std::make_unique<Clip>(std::move(blueprint), this));
  added.onFrame_ = added.blueprint_->isOn(frame_);
  // A jump, so that the new clip is not drawn gliding in from its blueprint's pose.
  added.followTracks(frame_, Arrival::jump);
  // Without the mark on its ancestors, advance and rewind would pass this branch by.
  for (Clip* above = this; above != nullptr && added.hasTimelines_; above = above->parent_) {
    above->hasTimelines_ = true;
  }
  return added;
}

// Needs a parent. Called on A among A, B, C, it first adds D at the end and then rotates to A, D,
// B, C.
Clip& Clip::addAbove(std::shared_ptr<const Blueprint> blueprint) {
  Clip& added = parent_->add(std::move(blueprint));
  std::rotate(placeInParent() + 1, added.placeInParent(), parent_->children_.end());
  return added;
}

void Clip::destroy() {
  const auto place = placeInParent();
  // Holds the clip until the end of the function, because parent_ is still read after the move.
  // The caller must not touch the clip afterwards.
  const std::unique_ptr<Clip> self = std::move(*place);
  parent_->children_.erase(place);
}

void Clip::raise() {
  const auto place = placeInParent();
  std::rotate(place, place + 1, parent_->children_.end());
}

std::vector<std::unique_ptr<Clip>>::iterator Clip::placeInParent() {
  return std::ranges::find(parent_->children_, this, &std::unique_ptr<Clip>::get);
}

void Clip::setPose(const Pose& pose) {
  pose_ = pose;
  gliding_ = false;
}

void Clip::glideTo(const Pose& pose) {
  // A second glide in the same tick keeps the first start: going from 0 to 5 and then to 8 is
  // drawn from 0 to 8.
  if (!gliding_) {
    before_ = pose_;
    gliding_ = true;
  }
  pose_ = pose;
}

// Writes both ends of a glide, so the position jumps while a running glide of scale or alpha goes
// on undisturbed.
void Clip::moveTo(Point position) {
  pose_.x = before_.x = position.x;
  pose_.y = before_.y = position.y;
}

void Clip::glideTo(Point position) {
  // Gliding to the current pose just records the start; the new position is set after that.
  glideTo(pose_);
  pose_.x = position.x;
  pose_.y = position.y;
}

void Clip::setScale(double scale) { pose_.scaleX = pose_.scaleY = before_.scaleX = before_.scaleY = scale; }

void Clip::setAlpha(double alpha) { pose_.alpha = before_.alpha = alpha; }

bool Clip::shown() const { return present() && (parent_ == nullptr || parent_->shown()); }

std::string_view Clip::text() const {
  const auto* lettering = std::get_if<Lettering>(&look_);
  return lettering != nullptr ? lettering->text : std::string_view{};
}

void Clip::setText(std::string text) {
  auto* lettering = std::get_if<Lettering>(&look_);
  if (lettering == nullptr) {
    throw AssetError(fmt::format("the clip {} is not a text field", path()));
  }
  lettering->text = std::move(text);
}

Pose Clip::stagePose() const { return parent_ != nullptr ? pose_.within(parent_->stagePose()) : pose_; }

Box Clip::localBounds() const {
  // A box in the blueprint replaces the measured extent, children included.
  if (const auto& box = blueprint_->box) {
    return *box;
  }
  Box all = boundsOf(look_);
  for (const auto& child : children_) {
    if (child->present()) {
      all = all.united(child->pose_.apply(child->localBounds()));
    }
  }
  return all;
}

Box Clip::bounds() const { return stagePose().apply(localBounds()); }

void Clip::playFrom(int frame) {
  // stopAt clears playing_, so play has to come second.
  stopAt(frame);
  play();
}

void Clip::stopAt(int frame) {
  if (frame < 1 || frame > lastFrame()) {
    throw AssetError(fmt::format("the clip {} has no frame {}", path(), frame));
  }
  stop();
  showFrame(frame, Arrival::jump);
}

// Labels belong to the blueprint's children and name the frame where that child comes on. Clips
// added later do not count.
void Clip::stopAt(std::string_view label) {
  for (const auto& child : blueprint_->children) {
    if (child->label == label) {
      stopAt(child->onFrom);
      return;
    }
  }
  throw AssetError(fmt::format("the clip {} has no frame labelled \"{}\"", path(), label));
}

void Clip::showFrame(int frame, Arrival arrival) {
  frame_ = frame;
  for (const auto& child : children_) {
    const bool wasOn = std::exchange(child->onFrame_, child->blueprint_->isOn(frame));
    if (child->onFrame_) {
      // A child that was off has no earlier place to glide from, so it jumps whatever the arrival,
      // and then its own timelines start afresh.
      child->followTracks(frame, wasOn ? arrival : Arrival::jump);
      if (!wasOn) {
        child->rewind();
      }
    }
  }
}

void Clip::followTracks(int parentFrame, Arrival arrival) {
  if (blueprint_->tracks.empty()) {
    return;
  }
  // Starts from the present pose, so properties without a track keep what was set by hand. One
  // track that jumps makes the whole pose jump.
  Pose keyed = pose_;
  bool jumps = arrival == Arrival::jump;
  for (const Track& track : blueprint_->tracks) {
    keyed.*track.property = track.at(parentFrame);
    jumps = jumps || track.jumpsAt(parentFrame);
  }
  if (jumps) {
    setPose(keyed);
  } else {
    glideTo(keyed);
  }
}

// Restarts the clips that play by themselves, down through the children on the frame. Others keep
// their frame.
void Clip::rewind() {
  if (!hasTimelines_) {
    return;
  }
  if (blueprint_->plays) {
    playFrom(blueprint_->firstFrame);
  }
  for (const auto& child : children_) {
    if (child->onFrame_) {
      child->rewind();
    }
  }
}

void Clip::settle() {
  gliding_ = false;
  if (present()) {
    for (const auto& child : children_) {
      child->settle();
    }
  }
}

void Clip::advance() {
  // Children first, so that one that this step brings on shows its first frame for a whole tick.
  for (const auto& child : children_) {
    if (child->hasTimelines_ && child->onFrame_) {
      child->advance();
    }
  }
  if (playing_) {
    step();
  }
}

void Clip::step() {
  const auto& loop = blueprint_->loop;
  if (!onLastFrame()) {
    showFrame(frame_ + 1, Arrival::step);
  } else if (loop) {
    showFrame(*loop, Arrival::jump);
  }
  // Tested after the move: a clip of 3 frames without a loop stops on reaching 3. With a loop to 1
  // it shows 3 for a tick and then 1, stopping there only if 1 is among its stops.
  if ((onLastFrame() && !loop) || std::ranges::count(blueprint_->stops, frame_) > 0) {
    stop();
  }
}

void Clip::on(Event event, Handler handler) {
  if (blueprint_->press == Blueprint::Press::none) {
    throw AssetError(fmt::format("the clip {} takes no presses", path()));
  }
  if (!handlers_) {
    handlers_ = std::make_unique<Handlers>();
  }
  handlers_->byEvent.at(static_cast<std::size_t>(event)) = std::move(handler);
}

void Clip::fire(Event event) const {
  // A copy, since a handler may well disarm its own clip.
  if (const Handler handler = handlers_ ? handlers_->byEvent.at(static_cast<std::size_t>(event)) : nullptr) {
    handler();
  }
}

Clip* Clip::pressTarget(Point point) {
  if (!present()) {
    return nullptr;
  }
  // Later children lie on top, so the search runs backwards, and the clip itself comes last.
  // Children are tried even where they reach outside its bounds.
  for (std::size_t above = children_.size(); above > 0; --above) {
    if (Clip* target = children_[above - 1]->pressTarget(point)) {
      return target;
    }
  }
  return blueprint_->press != Blueprint::Press::none && bounds().contains(point) ? this : nullptr;
}

}  // namespace traybien
