#pragma once

#include <vector>

#include "menus/item.h"
#include "support/player.h"

namespace traybien {

/// A player who knows the kitchen, works at a steady pace and keeps their own count of the money.
class Cook {
public:
  /// `pace` is the number of ticks that pass after each press.
  explicit Cook(Player& player, int pace = 10) : player_(player), pace_(pace) {}

  /// Presses what it takes to get an item onto the tray, refills and brewing included.
  void add(Item item);
  /// Takes a tray and fills it. Whatever drink it needs is started first.
  void build(const std::vector<Item>& items);
  /// Drags the tray onto the customer of place 1, 2 or 3.
  void handTo(int place);
  /// Waits until somebody has ordered, and tells the place of whoever has waited longest.
  int waitForOrder();
  /// Builds and hands over that place's order.
  void serve(int place);
  /// Taps the coins once they have landed, and waits until they are counted.
  void collect();
  /// Serves up to so many customers, as far as the kitchen and their patience allow, until the day is rated.
  void playDay(int customers = 30);

  int served() const { return served_; }
  /// What the refills have cost.
  int spent() const { return spent_; }

private:
  void press(std::string_view clip);
  void stockUp(Item item);
  void brew(Item drink);
  std::string cupOf(Item drink);
  std::optional<int> longestWaiting(const std::function<bool(int place)>& wanted);
  bool canServe(int place);
  bool coinsLie();

  Player& player_;
  int pace_;
  int served_ = 0;
  int spent_ = 0;
};

}  // namespace traybien
