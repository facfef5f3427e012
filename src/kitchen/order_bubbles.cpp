/*
 * Composes a picture for each menu from catalogue art and sets a copy over each counter place.
 * orderPicture() turns a menu into lists of art names, and Composition scales each list to its
 * room and places the parts round a given line. orderBubbles() then names the copies with
 * menuId(), so a bubble can be found by menu and place.
 */
#include "kitchen/order_bubbles.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "menus/catalogue.h"

namespace traybien {
namespace {

constexpr double roomAcross = 106;
constexpr double roomDown = 114;
constexpr std::array<std::string_view, 3> placeSuffixes{"", "b", "c"};

std::string artOf(Item item) {
  static const std::map<Item, std::string> names{
      {Item::ketchup2, "order/ketchup"}, {Item::branza, "order/cheese"},  {Item::carne, "order/meat"},
      {Item::mustar2, "order/mustard"},  {Item::rosii, "order/tomato"},   {Item::castraveti, "order/pickles"},
      {Item::ceapa, "order/onion"},      {Item::salata, "order/lettuce"}, {Item::cartofi, "food/fries"},
      {Item::suc1, "food/juice"},        {Item::cafea1, "food/coffee"},   {Item::gogosi1, "food/donut1"},
      {Item::gogosi2, "food/donut2"},    {Item::gogosi3, "food/donut3"},
  };
  // An item without a picture here makes at() throw, so a new ingredient or side in the catalogue
  // needs an entry as well.
  return names.at(item);
}

/// Lays pictures out in rows and columns, each as large as there is room for.
class Composition {
public:
  explicit Composition(StageCatalogue& catalogue) : catalogue_(catalogue) {}

  /// From the top down, round (x, 0).
  void column(const std::vector<std::string>& names, double x, double largest) {
    const Fit fit = fitted(names, &Box::height, roomDown, largest);
    double y = -fit.length / 2;
    for (const std::string& name : names) {
      const Art& art = catalogue_.art(name);
      // The art's origin need not be at its edge, so the offset brings the top of its box to y: a
      // box top of -20 at scale 0.5 puts the origin 10 below y.
      add(art, {x, y - art.box.top * fit.scale}, fit.scale);
      y += art.box.height() * fit.scale + fit.gap;
    }
  }

  /// From left to right, round (0, y).
  void row(const std::vector<std::string>& names, double y, double largest) {
    const Fit fit = fitted(names, &Box::width, roomAcross, largest);
    double x = -fit.length / 2;
    for (const std::string& name : names) {
      const Art& art = catalogue_.art(name);
      add(art, {x - art.box.left * fit.scale, y}, fit.scale);
      x += art.box.width() * fit.scale + fit.gap;
    }
  }

  std::shared_ptr<const Blueprint> result() const { return picture_; }

private:
  struct Fit {
    double scale;
    double gap;
    double length;
  };

  // Finds the scale, gap and total length for a list along one axis; extent selects the width or
  // the height. Three pictures 50 high in a room of 114 need 150, so 0.76 is rounded down to 0.7
  // and they take 105. The 9 left would give two gaps of 4.5, which are capped at 3, for a length
  // of 111.
  Fit fitted(const std::vector<std::string>& names, double (Box::*extent)() const, double room,
             double largest) {
    double natural = 0;
    for (const std::string& name : names) {
      natural += (catalogue_.art(name).box.*extent)();
    }
    // In steps of a tenth, since each size of a picture is rasterised by itself.
    const double scale = std::min(largest, std::floor(room / natural * 10) / 10);
    // Converting before subtracting gives -1 for an empty list, where an unsigned size would wrap
    // round. The max below keeps the divisor at 1 for one picture or none.
    const auto gaps = static_cast<double>(names.size()) - 1;
    const double gap = std::min(3.0, (room - natural * scale) / std::max(1.0, gaps));
    return {scale, gap, natural * scale + gap * gaps};
  }

  void add(const Art& art, Point at, double scale) {
    auto part = std::make_shared<Blueprint>();
    // The picture holds a pointer to the art, so the art has to outlive the blueprint.
    part->look = Picture{&art};
    part->pose = {at.x, at.y, scale, scale};
    picture_->children.push_back(std::move(part));
  }

  StageCatalogue& catalogue_;
  std::shared_ptr<Blueprint> picture_ = std::make_shared<Blueprint>();
};

}  // namespace

std::string menuId(int menu, int place) {
  // Places count from 1. Place 0 turns into a huge index, so at() throws for it just as for place
  // 4.
  return fmt::format("m{}{}", menu, placeSuffixes.at(static_cast<std::size_t>(place - 1)));
}

std::shared_ptr<const Blueprint> orderPicture(StageCatalogue& catalogue, int menu) {
  const Menu& order = menuNumbered(menu);
  std::vector<std::string> sides;
  std::ranges::transform(order.sides(), std::back_inserter(sides), artOf);

  Composition composition(catalogue);
  if (!order.layers.empty()) {
    std::vector<std::string> burger{"order/bunTop"};
    // column() draws from the top down, so the layers are walked backwards and the first one lands
    // on the bottom bun.
    std::transform(order.layers.rbegin(), order.layers.rend(), std::back_inserter(burger), artOf);
    burger.emplace_back("order/bunBottom");
    // With sides the burger moves left and may grow no larger than its natural size, which clears
    // the right for them. An empty list of sides draws nothing.
    composition.column(burger, sides.empty() ? 0 : -21, sides.empty() ? 1.3 : 1);
    composition.column(sides, 34, 0.9);
  } else if (order.hotDog) {
    composition.row({"food/hotdog"}, sides.empty() ? 0 : 33, sides.empty() ? 1.2 : 1.1);
    composition.row(sides, -22, 1);
  } else {
    composition.row(sides, 0, 1.5);
  }
  return composition.result();
}

std::shared_ptr<const Blueprint> orderBubbles(StageCatalogue& catalogue) {
  auto all = std::make_shared<Blueprint>();
  for (int menu = 1; menu <= menuCount; ++menu) {
    const auto picture = orderPicture(catalogue, menu);
    for (int place = 1; place <= static_cast<int>(placeSuffixes.size()); ++place) {
      auto bubble = std::make_shared<Blueprint>(*picture);
      // The copy shares its parts with the other places' bubbles; just the name and the pose are
      // its own.
      bubble->name = menuId(menu, place);
      // The places lie 245 apart, at x 206, 451 and 696.
      bubble->pose = {.x = 206.0 + 245 * (place - 1), .y = 104, .scaleX = 0, .scaleY = 0};
      all->children.push_back(std::move(bubble));
    }
  }
  return all;
}

}  // namespace traybien
