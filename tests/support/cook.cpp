/*
 * Works the kitchen as a player would, through taps and drags on a Player, and keeps its own count
 * of customers served and money spent. playDay picks the customer, serve builds the order and
 * hands it over, and add gets each item, brewing and refilling where needed. Time passes only
 * through Player, so each press costs the cook's pace and customers may leave while a tray is
 * being filled.
 */
#include "support/cook.h"

#include <fmt/core.h>

#include <algorithm>

#include "menus/catalogue.h"

namespace traybien {
namespace {

/// Written out again on purpose: the cook goes by the kitchen as it looks, not by the game's own tables.
std::string sourceOf(Item item) {
  // Indexed by indexOf(item), so the order must follow Item. Items may share a clip: both ketchup
  // entries, at 0 and 11, lead to the same tube.
  static const std::array<std::string, itemKinds> clips{
      "tubketchup", "branza", "carne",   "tubmustar", "rosii",      "castraveti", "ceapa",
      "salata",     "chifla", "bagheta", "carnati",   "tubketchup", "tubmustar",  "cartofi",
      "suc",        "cafea",  "gogosi1", "gogosi2",   "gogosi3"};
  return clips.at(indexOf(item));
}

std::string numbered(std::string_view stem, int place) { return fmt::format("{}{}", stem, place); }

constexpr int patienceTicks = 510;
constexpr int refillTicks = 30;

}  // namespace

void Cook::press(std::string_view clip) {
  player_.tap(clip);
  player_.wait(pace_);
}

// The last frame but one means used up, and a tap there buys a refill at 1 for vegetables and 2
// for the rest. The last frame means the refill is on its way. A dispenser with a single frame is
// always on its last one and never runs out, hence the separate test.
void Cook::stockUp(Item item) {
  const Clip& dispenser = player_.clip(sourceOf(item));
  if (dispenser.frame() == dispenser.lastFrame() - 1) {
    spent_ += isVegetable(item) ? 1 : 2;
    press(sourceOf(item));
  }
  player_.waitUntil([&] { return dispenser.lastFrame() == 1 || !dispenser.onLastFrame(); }, refillTicks);
}

std::string Cook::cupOf(Item drink) {
  const std::string fast = sourceOf(drink) + "1upp";
  return player_.shown(fast) ? fast : sourceOf(drink) + "1";
}

void Cook::brew(Item drink) {
  // Frame 1 is an empty cup. A drink already started is left alone, so build can brew ahead and
  // add can ask again.
  if (player_.frame(cupOf(drink)) == 1) {
    stockUp(drink);
    press(sourceOf(drink));
  }
}

void Cook::add(Item item) {
  if (isDrink(item)) {
    brew(item);
    player_.waitUntil([&] { return player_.clip(cupOf(item)).onLastFrame(); }, 50);
    press(cupOf(item));
    return;
  }
  // The other kind of bread is on display, so its button has to bring this one up first.
  if (isBread(item) && !player_.shown(sourceOf(item))) {
    press("btn" + sourceOf(item));
  }
  stockUp(item);
  press(sourceOf(item));
}

void Cook::build(const std::vector<Item>& items) {
  if (const auto drink = std::ranges::find_if(items, isDrink); drink != items.end()) {
    // The cup fills by itself while the other items go onto the tray.
    brew(*drink);
  }
  press("tava1");
  for (const Item item : items) {
    add(item);
  }
}

void Cook::handTo(int place) {
  // The tray has to come to rest before it can be dragged from its place.
  player_.waitUntil([this] { return player_.clip("element").position() == Point{374, 213}; }, 6);
  player_.dragTrayTo(player_.centre(numbered("client", place)));
  player_.wait(pace_);
}

std::optional<int> Cook::longestWaiting(const std::function<bool(int place)>& wanted) {
  const auto waited = [this](int place) { return player_.frame(numbered("bara", place)); };
  std::optional<int> longest;
  for (int place = 1; place <= 3; ++place) {
    // `wanted` is asked only about places with an order, and on a tie the lower place wins.
    if (player_.order(place) && wanted(place) && (!longest || waited(place) > waited(*longest))) {
      longest = place;
    }
  }
  return longest;
}

int Cook::waitForOrder() {
  std::optional<int> place;
  player_.waitUntil([&] { return (place = longestWaiting([](int) { return true; })).has_value(); });
  // The wait either finds a place or throws, so the 0 is never returned.
  return place.value_or(0);
}

void Cook::serve(int place) {
  const std::optional<int> menu = player_.order(place);
  if (!menu) {
    throw std::runtime_error("nobody is waiting there");
  }
  build(menuNumbered(*menu).items());
  // Building took time, so the order is looked up again. If the customer has left, the tray goes
  // to the bin and does not count as served.
  if (player_.order(place)) {
    handTo(place);
    ++served_;
  } else {
    player_.dragTrayTo(player_.centre("gunoi"));
    player_.wait(pace_);
  }
}

bool Cook::canServe(int place) {
  const Menu& menu = menuNumbered(player_.order(place).value_or(1));
  // Three items at a pace of 10 need (3 + 3) * 10 + 30 = 90 ticks, so the customer may have waited
  // 419 at most.
  const int ticksNeeded = (static_cast<int>(menu.items().size()) + 3) * pace_ + refillTicks;
  return (!menu.donut || player_.shown(sourceOf(*menu.donut))) &&
         player_.frame(numbered("bara", place)) + ticksNeeded < patienceTicks;
}

bool Cook::coinsLie() {
  return player_.shown("banuti5.g1") && player_.clip("banuti5.g1").position() == Point{-7.65, -13.85};
}

void Cook::collect() {
  player_.waitUntil([this] { return coinsLie(); }, 15);
  player_.tap("banuti5");
  player_.wait(18);
}

void Cook::playDay(int customers) {
  // Counted from what was served before, so one cook can play several days.
  const int enough = served_ + customers;
  while (!player_.shown("tablita2")) {
    // Customers come before coins. With neither, a single tick passes, so the loop always moves
    // towards the day's end.
    const auto place =
        served_ < enough ? longestWaiting([this](int one) { return canServe(one); }) : std::nullopt;
    if (place) {
      serve(*place);
    } else if (coinsLie()) {
      press("banuti5");
    } else {
      player_.wait(1);
    }
  }
  player_.wait(11);
}

}  // namespace traybien
