#include "kitchen/tray.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace traybien {
namespace {

constexpr Point trayRest{375, 265};
constexpr Point handleRest{374, 213};
/// In the middle of the tray, just clear of the customers.
constexpr Point tipRest{375, 215};
/// A hand that has moved no further than this has only slipped.
constexpr double slip = 30;

/// The tray's own children, which grow where the stage has laid them out.
constexpr auto sideClips = std::to_array<std::pair<Item, std::string_view>>({
    {Item::bagheta, "bagheta1a"},
    {Item::bagheta, "bagheta2a"},
    {Item::carnat1, "carnat1a"},
    {Item::mustar1, "mustar1a"},
    {Item::ketchup1, "ketchup1a"},
    {Item::cartofi, "cartofi1a"},
    {Item::cafea1, "cafea1a"},
    {Item::suc1, "suc1a"},
    {Item::gogosi1, "gogoasa1a"},
    {Item::gogosi2, "gogoasa2a"},
    {Item::gogosi3, "gogoasa3a"},
});

/// Where the tip lies on a resting tray that is gripped here. Some players aim with the pointer and some with
/// the tray, so it leans from the one towards the other. It never leans left, where the neighbour's bubble
/// begins right beside a face, nor up, nor so far down as from a bubble to the bin.
Point tipFor(Point grip) {
  constexpr double acrossShare = 2.0 / 3;
  constexpr double mostDown = 24;
  const Point towardsTray = tipRest - grip;
  return grip + Point{std::max(towardsTray.x, 0.0) * acrossShare, std::clamp(towardsTray.y, 0.0, mostDown)};
}

Sound soundOf(Item item) {
  if (item == Item::ketchup1 || item == Item::ketchup2 || item == Item::mustar1 || item == Item::mustar2) {
    return Sound::ketchupSnd;
  }
  return isLayer(item) || item == Item::carnat1 ? Sound::obiecteSnd : Sound::grabSnd;
}

}  // namespace

Tray::Tray(Scene& scene, Pointer& pointer, Sounds& sounds)
    : scene_(scene),
      pointer_(pointer),
      sounds_(sounds),
      tava2_(scene["tava2"]),
      element_(scene["element"]),
      varf_(element_["varf"]),
      burger_(scene) {}

void Tray::takeFromStack() {
  sounds_.play(Sound::grabSnd);
  scene_.tween(tava2_, popIn());
  pttava_ = true;
}

void Tray::put(Item item) {
  contents_.add(item);
  sounds_.play(soundOf(item));
  if (item == Item::chifla) {
    burger_.addBun();
  } else if (isLayer(item)) {
    burger_.addLayer(item, contents_.count(item));
  }
  for (const auto& [side, name] : sideClips) {
    if (side == item) {
      scene_.tween(tava2_[name], popIn());
    }
  }
  element_.raise();
}

void Tray::tavainapoi() {
  returnHandle(nullptr);
  following_ = false;
  pttava_ = false;
  contents_ = {};

  const auto hide = [this](Clip& clip) {
    scene_.cancelTweens(clip);
    clip.setScale(0);
  };
  hide(tava2_);
  tava2_.moveTo(trayRest);
  for (const auto& [side, name] : sideClips) {
    hide(tava2_[name]);
  }
  burger_.clear();
}

void Tray::retire() {
  snapBack();
  burger_.takeOff();
}

void Tray::tavaLuat() {
  if (element_.position() != handleRest) {
    return;
  }
  sounds_.play(Sound::grabSnd);
  // After a mere tap the handle is still "returning" to where it already stands.
  scene_.cancelTweens(element_);
  pointer_.startDrag(element_);
  carriedTip_ = tipFor(pointer_.position()) - handleRest;
  following_ = true;
}

const Clip& Tray::aimTip() {
  const Point carried = element_.position() - handleRest;
  const bool slipped = std::abs(carried.x) <= slip && std::abs(carried.y) <= slip;
  varf_.moveTo(slipped ? tipRest - element_.position() : carriedTip_);
  return varf_;
}

void Tray::snapBack() {
  returnHandle([this] { res(); });
}

void Tray::returnHandle(std::function<void()> then) {
  pointer_.stopDrag();
  scene_.cancelTweens(element_);
  scene_.tween(element_,
               {.to = handleRest, .seconds = 0.2, .ease = Ease::elasticOut, .then = std::move(then)});
}

void Tray::res() {
  if (following_) {
    following_ = false;
    burger_.carry({});
    tava2_.glideTo(trayRest);
  }
}

void Tray::tick() {
  if (following_) {
    // In this order the burger sways one tick behind the tray.
    burger_.carry(tava2_.position() - trayRest);
    tava2_.glideTo(trayRest + (element_.position() - handleRest));
  }
}

}  // namespace traybien
