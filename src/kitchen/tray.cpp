#include "kitchen/tray.h"

#include <array>

namespace traybien {
namespace {

constexpr Point trayRest{375, 265};
constexpr Point handleRest{374, 213};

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
  following_ = true;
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
