/*
 * Runs a machine that turns a dispenser's portion into a cup and hands it to the tray. bauturi()
 * must come first, since brew() does nothing until the machine is open; pressCup() then frees the
 * machine for the next cup.
 */
#include "kitchen/drink_machine.h"

namespace traybien {

DrinkMachine::DrinkMachine(const MachineLayout& layout, bool& hasCup, Dispenser& dispenser, Tray& tray,
                           Scene& scene, const Progress& progress, Sounds& sounds)
    : layout_(layout),
      hasCup_(hasCup),
      dispenser_(dispenser),
      tray_(tray),
      progress_(progress),
      sounds_(sounds),
      plainCup_(scene[layout.plainCup]),
      fastCup_(scene[layout.fastCup]) {
  plainCup_.onPress([this] { pressCup(); });
  fastCup_.onPress([this] { pressCup(); });
}

void DrinkMachine::bauturi() {
  open_ = true;
  chimes_ = true;
  Clip& cup = showCup();
  // A cup from an earlier day, or from before an upgrade swapped the clips, is shown finished
  // without playing again.
  if (hasCup_) {
    cup.stopAt(cup.lastFrame());
  }
}

void DrinkMachine::brew() {
  if (open_ && !hasCup_) {
    sounds_.play(Sound::cafeaSnd);
    dispenser_.take();
    showCup().playFrom(1);
    hasCup_ = true;
  }
}

Clip& DrinkMachine::showCup() {
  plainCup_.setVisible(!upgraded());
  fastCup_.setVisible(upgraded());
  cup_ = upgraded() ? &fastCup_ : &plainCup_;
  return *cup_;
}

void DrinkMachine::pressCup() {
  if (!hasCup_) {
    dispenser_.press();
  } else if (cup_->onLastFrame() && tray_.accepts(layout_.drink) && (open_ || upgraded())) {
    hasCup_ = false;
    cup_->stopAt(1);
    // The machine is free again, so the dispenser has to take presses even if its refill is still
    // running.
    dispenser_.wake();
    tray_.put(layout_.drink);
  }
}

void DrinkMachine::tick() {
  // The frame before the last is tested because a finished cup waits on the last one, where the
  // sound would repeat at every tick.
  if (chimes_ && cup_->frame() == cup_->lastFrame() - 1) {
    sounds_.play(Sound::minusSnd);
  }
}

}  // namespace traybien
