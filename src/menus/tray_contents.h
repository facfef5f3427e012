#pragma once

#include <vector>

#include "menus/item.h"

namespace traybien {

/// What lies on one tray, in the order in which it was put there.
class TrayContents {
public:
  const std::vector<Item>& items() const { return items_; }
  int count(Item item) const;
  bool has(Item item) const { return count(item) > 0; }

  /// Whether there is a place for this on the tray: one bread, and on it only what goes with it; three
  /// layers of a vegetable, one of anything else; one drink and one donut.
  bool accepts(Item item) const;
  void add(Item item) { items_.push_back(item); }

private:
  std::vector<Item> items_;
};

/// The height at which a burger's `place`th layer settles, counting from 1 at the bottom.
constexpr int settledHeight(int place) { return 233 - 3 * place; }

/// The height at which a layer's clip waits until it is put on the burger.
int restHeight(Item layer);

}  // namespace traybien
