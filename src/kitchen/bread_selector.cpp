/*
 * Keeps at most one bread chosen, and sets both keys and both dispensers from that choice.
 */
#include "kitchen/bread_selector.h"

namespace traybien {

BreadSelector::BreadSelector(Scene& scene, Sounds& sounds, const std::function<void(Item)>& chosen)
    : keys_{{{Item::chifla, scene["btnchifla"], scene["chifla"]},
             {Item::bagheta, scene["btnbagheta"], scene["bagheta"]}}} {
  for (const Key& key : keys_) {
    key.button.onPress([this, &sounds, chosen, bread = key.bread] {
      sounds.play(Sound::meniuSnd);
      // A second tap on the chosen key clears the choice, and then chosen() is not called.
      if (choice_ == bread) {
        choose(std::nullopt);
      } else {
        choose(bread);
        chosen(bread);
      }
    });
  }
}

void BreadSelector::choose(std::optional<Item> bread) {
  choice_ = bread;
  for (const Key& key : keys_) {
    // An empty choice equals neither key's bread, so both buttons go to frame 1 and both
    // dispensers hide.
    key.button.stopAt(key.bread == bread ? 2 : 1);
    key.dispenser.setVisible(key.bread == bread);
  }
}

}  // namespace traybien
