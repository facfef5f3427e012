/*
 * Turns presses on the worktop into changes to the tray and the stock. A press on a dispenser or a
 * bottle ends in serve(), which starts a drink machine or, if the tray accepts the item, takes it
 * from its dispenser and puts it down. Changes to the tray go through wakeAfter(), so that
 * dispensers learn when their items have become acceptable.
 */
#include "kitchen/worktop.h"

#include <bitset>

namespace traybien {

// The dispensers must be built before the machines, whose constructors look up their own
// dispensers in the map.
Worktop::Worktop(Scene& scene, Tray& tray, Till& till, Leftovers& leftovers, Progress& progress,
                 Sounds& sounds)
    : tray_(tray),
      dispensers_(makeDispensers(scene, till, leftovers, progress, sounds)),
      bread_(scene, sounds, [this](Item bread) { dispensers_.at(bread).wake(); }),
      coffee_(coffeeMachine, leftovers.ptcafea, dispensers_.at(Item::cafea1), tray, scene, progress, sounds),
      juice_(juiceMachine, leftovers.ptsuc, dispensers_.at(Item::suc1), tray, scene, progress, sounds) {
  scene["tava1"].onPress([this] { tava1Btn(); });
  const auto armBottle = [this, &scene](std::string_view name, Item onBun, Item onHotDog) {
    // The bread is looked at on each press, not when the bottle is set up. With no bread at all
    // the hot-dog sauce is chosen, and the tray then refuses it.
    scene[name].onPress([=, this] { serve(tray_.contents().has(Item::chifla) ? onBun : onHotDog); });
  };
  armBottle("tubketchup", Item::ketchup2, Item::ketchup1);
  armBottle("tubmustar", Item::mustar2, Item::mustar1);
}

std::map<Item, Dispenser> Worktop::makeDispensers(Scene& scene, Till& till, Leftovers& leftovers,
                                                  Progress& progress, Sounds& sounds) {
  std::map<Item, Dispenser> dispensers;
  for (const Goods& goods : allGoods) {
    // A count that is already in the stock is kept; only a missing one starts at full.
    int& count = leftovers.stock.try_emplace(goods.item, goods.full).first->second;
    dispensers.try_emplace(goods.item, goods, count, scene, till, progress, sounds,
                           [this, item = goods.item] { serve(item); });
  }
  return dispensers;
}

void Worktop::open() {
  open_ = true;
  bread_.choose(Item::chifla);
  for (auto& [item, dispenser] : dispensers_) {
    dispenser.load();
  }
  bauturi();
}

void Worktop::close() {
  open_ = false;
  coffee_.close();
  juice_.close();
}

void Worktop::halt() {
  for (auto& [item, dispenser] : dispensers_) {
    if (!isDonut(item)) {
      dispenser.halt();
    }
  }
  coffee_.halt();
  juice_.halt();
}

void Worktop::bauturi() {
  coffee_.bauturi();
  juice_.bauturi();
}

void Worktop::tick() {
  for (auto& [item, dispenser] : dispensers_) {
    dispenser.tick();
  }
  coffee_.tick();
  juice_.tick();
}

void Worktop::tava1Btn() {
  if (open_ && !tray_.pttava()) {
    wakeAfter([this] { tray_.takeFromStack(); });
  }
}

void Worktop::serve(Item item) {
  // Drinks skip the checks on the tray and on opening hours here, and go straight to their
  // machine.
  if (isDrink(item)) {
    (item == Item::cafea1 ? coffee_ : juice_).brew();
  } else if (tray_.accepts(item) && (open_ || isBread(item))) {
    // The sauces have no stock.
    if (const auto dispenser = dispensers_.find(item); dispenser != dispensers_.end()) {
      dispenser->second.take();
    }
    wakeAfter([this, item] { tray_.put(item); });
  }
}

void Worktop::wakeAfter(const std::function<void()>& change) {
  // Room is noted before the change, so that only newly accepted items wake. Once chifla is down,
  // for example, carne becomes acceptable, while cartofi already was.
  std::bitset<itemKinds> hadRoom;
  for (const auto& [item, dispenser] : dispensers_) {
    hadRoom[indexOf(item)] = tray_.accepts(item);
  }
  change();
  for (auto& [item, dispenser] : dispensers_) {
    if (!isDrink(item) && tray_.accepts(item) && !hadRoom[indexOf(item)]) {
      dispenser.wake();
    }
  }
}

}  // namespace traybien
