#include "menus/recognition.h"

#include <algorithm>

#include "menus/catalogue.h"

namespace traybien {
namespace {

using Heights = RecognitionRule::Heights;

enum class Top { justAdded, settled };

Heights heightsOf(const std::vector<Item>& items, Top top) {
  Heights heights;
  int place = 0;
  for (const Item& item : items) {
    if (!isLayer(item)) {
      continue;
    }
    ++place;
    if (auto& height = heights.at(indexOf(item)); !height) {
      height = top == Top::justAdded && &item == &items.back() ? restHeight(item) : settledHeight(place);
    }
  }
  return heights;
}

/// Whether a menu's rules refuse the fries and drinks that it lacks.
bool refusesExtras(const Menu& menu) {
  const bool friesAndDrink = menu.fries && menu.drink;
  if (!menu.donut) {
    return !friesAndDrink;
  }
  return menu.hotDog && (menu.donut == Item::gogosi1 || friesAndDrink);
}

void addRules(std::vector<RecognitionRule>& rules, int number) {
  const Menu& menu = menuNumbered(number);
  RecognitionRule rule{number, heightsOf(menu.layers, Top::justAdded), {}, {}};
  for (const Item item : menu.items()) {
    rule.present[indexOf(item)] = !isBread(item);
  }
  for (const Item extra : {Item::cartofi, Item::suc1, Item::cafea1}) {
    rule.absent[indexOf(extra)] = refusesExtras(menu) && !rule.present[indexOf(extra)];
  }
  rules.push_back(rule);

  // Fries or a drink may well come last, when the whole burger has settled.
  const Heights settled = heightsOf(menu.layers, Top::settled);
  if ((menu.fries || menu.drink) && settled != rule.heights) {
    rule.heights = settled;
    rules.push_back(rule);
  }
}

/// The rules of runs of menu numbers, each given by its first and its last.
std::vector<RecognitionRule> rulesOf(std::initializer_list<std::pair<int, int>> runs) {
  std::vector<RecognitionRule> rules;
  for (const auto& [first, last] : runs) {
    for (int number = first; number <= last; ++number) {
      addRules(rules, number);
    }
  }
  return rules;
}

}  // namespace

const std::vector<RecognitionRule>& recognitionRules(int ziua) {
  static const auto toDay2 = rulesOf({{2, 6}, {1, 1}});
  static const auto toDay4 = rulesOf({{2, 6}, {1, 1}, {7, 18}});
  static const auto toDay10 = rulesOf({{2, 6}, {1, 1}, {7, 36}});
  // The last match wins, so each donut menu comes after the menus whose items it contains.
  static const auto later = rulesOf({
      {2, 6},     {1, 1},     {7, 7},     {13, 13},   {19, 19},   {25, 25}, {31, 31},  // hot dogs
      {127, 129}, {156, 156}, {130, 134}, {155, 155}, {135, 154},                      // donuts
      {8, 12},    {14, 18},   {20, 24},   {26, 30},   {32, 36},                        // plain burgers
      {37, 86},   {92, 92},   {88, 91},   {87, 87},   {93, 126},                       // sauced burgers
  });
  if (ziua <= 4) {
    return ziua <= 2 ? toDay2 : toDay4;
  }
  return ziua <= 10 ? toDay10 : later;
}

std::optional<int> creatia(const TrayContents& tray, int ziua) {
  const Heights heights = heightsOf(tray.items(), Top::justAdded);
  std::bitset<itemKinds> onTray;
  for (const Item item : tray.items()) {
    onTray.set(indexOf(item));
  }
  const auto standsRight = [](std::optional<int> wanted, std::optional<int> found) {
    return !wanted || wanted == found;
  };
  std::optional<int> menu;
  for (const RecognitionRule& rule : recognitionRules(ziua)) {
    if ((onTray & rule.present) == rule.present && (onTray & rule.absent).none() &&
        std::ranges::equal(rule.heights, heights, standsRight)) {
      menu = rule.menu;
    }
  }
  return menu;
}

}  // namespace traybien
