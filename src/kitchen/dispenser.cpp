/*
 * Keeps one dispenser's stock in step across the caller's counter, the store and the clip's frame.
 * A press goes to the owner's callback, which may answer with take(), or at zero buys a refill;
 * tick() watches that animation and ends it through numar().
 */
#include "kitchen/dispenser.h"

namespace traybien {

Dispenser::Dispenser(const Goods& goods, int& count, Scene& scene, Till& till, Progress& progress,
                     Sounds& sounds, std::function<void()> pressed)
    : goods_(goods),
      count_(count),
      clip_(scene[goods.clip]),
      popUp_(scene[goods.popUp]),
      till_(till),
      progress_(progress),
      sounds_(sounds),
      pressed_(std::move(pressed)) {
  clip_.onPress([this] { press(); });
}

void Dispenser::load() {
  count_ = progress_.numaratoare(goods_.key, goods_.full).value_or(count_);
  numar();
}

void Dispenser::press() {
  if (count_ == 0) {
    restock();
  } else if (!asleep_) {
    pressed_();
  }
}

void Dispenser::take() {
  --count_;
  numar();
}

void Dispenser::numar() {
  progress_.setNumaratoare(goods_.key, count_);
  // With 8 portions as full, a count of 8 shows frame 1, 3 shows frame 6 and 0 shows frame 9,
  // which leaves frame 10 for the refill.
  clip_.stopAt(goods_.full + 1 - count_);
  // A portion taken in mid-refill gets here too, so it cuts the animation short and tick() plays
  // no closing sound.
  refilling_ = nullptr;
  asleep_ = false;
}

void Dispenser::restock() {
  // The goods first: if the game is killed between the two, the player has not paid for nothing.
  count_ = goods_.full;
  progress_.setNumaratoare(goods_.key, count_);
  till_.charge(goods_.price);

  popUp_.playFrom(2);
  sounds_.play(Sound::countSnd);
  clip_.stopAt(goods_.full + 2);
  refilling_ = &clip_["interior"];
  asleep_ = true;
}

void Dispenser::tick() {
  if (refilling_ != nullptr && refilling_->onLastFrame()) {
    sounds_.play(Sound::minusSnd);
    numar();
  }
}

}  // namespace traybien
