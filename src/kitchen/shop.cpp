/*
 * Sets the price tags from the day, the total and what is already bought, and carries out a
 * purchase. magazin() arms a tag that can be bought; its press goes through produsBtn() and then
 * back into magazin(), because one purchase can unlock other tags.
 */
#include "kitchen/shop.h"

#include <fmt/core.h>

#include <array>

namespace traybien {
namespace {

/// The frames of a price tag.
struct TagFrames {
  int tooDear;
  int forSale;
  int bought;
};

constexpr int notOffered = 1;

struct Offer {
  Product product;
  Coins price;
  int firstDay;
  std::optional<Product> needs;
  TagFrames frames;
};

// Where tooDear equals forSale, the tag is dimmed instead: at a total of 50 the fruity juicer
// stands on frame 1 at half alpha. The condiment bar and the donuts fall back to frame 1 when too
// dear, the same frame as when they are not offered.
constexpr auto offers = std::to_array<Offer>({
    {Product::fruityJuicer, 60, 0, std::nullopt, {1, 1, 2}},
    {Product::deluxeJuicer, 70, 0, std::nullopt, {1, 1, 2}},
    {Product::fastCoffee, 300, 15, std::nullopt, {2, 2, 3}},
    {Product::fastJuice, 300, 15, std::nullopt, {2, 2, 3}},
    {Product::condimentBar, 500, 30, std::nullopt, {1, 2, 3}},
    {Product::donuts2, 500, 30, Product::condimentBar, {1, 2, 3}},
    {Product::donuts3, 500, 30, Product::condimentBar, {1, 2, 3}},
    {Product::donuts1, 500, 30, Product::condimentBar, {1, 2, 3}},
});

}  // namespace

Shop::Shop(Scene& scene, Progress& progress, Leftovers& leftovers, std::function<void(Product)> sold)
    : window_(scene["shop"]), progress_(progress), leftovers_(leftovers), sold_(std::move(sold)) {}

void Shop::magazin(int ziua) {
  window_["totalscoreText"].setNumber(progress_.totalScore());
  for (const Offer& offer : offers) {
    Clip& tag = window_[fmt::format("lucrurishop.toate.pret{}", static_cast<int>(offer.product))];
    // The old handler goes first, or a tag armed by an earlier call would stay armed after its
    // product was bought.
    tag.onPress(nullptr);
    // Ownership is tested before the day, so a bought product still shows as bought on a day
    // before its firstDay.
    if (bought(progress_, offer.product)) {
      tag.stopAt(offer.frames.bought);
    } else if (ziua < offer.firstDay || (offer.needs && !bought(progress_, *offer.needs))) {
      tag.stopAt(notOffered);
    } else if (progress_.totalScore() < offer.price) {
      tag.stopAt(offer.frames.tooDear);
    } else {
      tag.stopAt(offer.frames.forSale);
      tag.onPress([this, &offer, ziua] {
        produsBtn(offer.product, offer.price);
        magazin(ziua);
      });
    }
    // Some tags have no look of their own for being too dear.
    tag.setAlpha(tag.frame() == offer.frames.forSale && progress_.totalScore() < offer.price ? 0.5 : 1);
  }
}

void Shop::produsBtn(Product product, Coins price) {
  // The tag was armed with the total of an earlier moment, so the price is checked again at the
  // press.
  if (progress_.totalScore() < price) {
    return;
  }
  progress_.buy(static_cast<int>(product), price);
  // This relies on the juicers standing first in Product, with no other product at or below
  // deluxeJuicer.
  if (product <= Product::deluxeJuicer) {
    leftovers_.fruityLookLast = product == Product::fruityJuicer;
  }
  sold_(product);
}

}  // namespace traybien
