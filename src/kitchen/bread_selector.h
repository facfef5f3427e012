#pragma once

#include <array>
#include <functional>
#include <optional>

#include "menus/item.h"
#include "runtime/scene.h"
#include "shell/sounds.h"

namespace traybien {

/// The two keys that choose which bread dispenser shows: the buns, the rolls, or neither.
class BreadSelector {
public:
  BreadSelector(Scene& scene, Sounds& sounds, const std::function<void(Item)>& chosen);

  void choose(std::optional<Item> bread);

private:
  struct Key {
    Item bread;
    Clip& button;
    Clip& dispenser;
  };

  std::array<Key, 2> keys_;
  std::optional<Item> choice_;
};

}  // namespace traybien
