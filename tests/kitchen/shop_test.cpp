/*
 * Checks what the shop sells, what it charges and whether purchases last. The shop is reached
 * through the board at the end of a day played without input, so nothing is earned and the total
 * stays as it was stored. Purchases are then compared in the saved entries, the texts on screen
 * and the look of the worktop.
 */
#include <gmock/gmock.h>

#include "support/player.h"

namespace traybien {
namespace {

std::string tag(int product) { return "shop.lucrurishop.toate.pret" + std::to_string(product); }

Saves withTotal(int day, double total) {
  Saves saves = Saves::before(day);
  saves.zafrin["totalitate"] = total;
  return saves;
}

void openShop(Player& player, int day) {
  player.startDay(day);
  player.waitForBoard();
  player.tap("tablita2.butonshoptablita");
}

/// Taps every tag twice, from the first page to the last, and tells which products are then stored.
std::vector<int> buyAll(Player& player) {
  std::vector<int> stored;
  // Pages are only turned forward, so this relies on no product lying on an earlier page than the
  // one before it. The second tap on a tag must not charge again, which the expected totals would
  // reveal.
  for (int product = 1; product <= 8; ++product) {
    while (!player.shown(tag(product))) {
      player.tap("shop.josbun");
    }
    player.tap(tag(product));
    player.tap(tag(product));
    if (player.saved().zafrin["ptprodus" + std::to_string(product)] == 1) {
      stored.push_back(product);
    }
  }
  return stored;
}

TEST(Shop, SellsWhatTheDayAndTheTotalAllow) {
  struct Case {
    int day, total;
    std::vector<int> sold;
    int left;
  };
  // The remainders give the prices: product 1 costs 100 - 40 = 60, product 2 costs 70, products 3
  // and 4 together 600, and 5 and 6 together 1000. On day 29 there is money left for more, so it
  // is the day that holds products 5 and 6 back.
  const std::vector<Case> cases{
      {2, 59, {}, 59},
      {2, 60, {1}, 0},
      {2, 100, {1}, 40},
      {14, 5000, {1, 2}, 4870},
      {15, 5000, {1, 2, 3, 4}, 4270},
      {29, 5000, {1, 2, 3, 4}, 4270},
      {30, 1730, {1, 2, 3, 4, 5, 6}, 0},
  };
  for (const Case& one : cases) {
    Player player(withTotal(one.day, one.total));
    openShop(player, one.day);
    EXPECT_EQ(buyAll(player), one.sold) << "day " << one.day;
    EXPECT_EQ(player.saved().zafrin["totalitate"], one.left);
    EXPECT_EQ(player.text("shop.totalscoreText"), std::to_string(one.left));
    player.tap("shop.butonxshop");
    EXPECT_EQ(player.text("tablita2.totalscoreText2"), std::to_string(one.left));
  }
}

TEST(Shop, DonutsNeedTheCondimentBar) {
  Player player(withTotal(30, 5000));
  openShop(player, 30);
  for (int page = 1; page < 6; ++page) {
    player.tap("shop.josbun");
  }
  EXPECT_TRUE(player.shown("shop.josrau") && !player.shown("shop.josbun"));
  // Day and total are both high enough here, and buyAll does get product 8 after the seven others.
  // Bought on its own it must be refused, leaving the total untouched.
  player.tap(tag(8));
  EXPECT_EQ(player.text("shop.totalscoreText"), "5000");
}

TEST(Shop, PurchasesShowAtOnceSurviveARestartAndGoWithAnErase) {
  Player player(withTotal(30, 2730));
  const auto looks = [&player] {
    // Multiplying by 1.0 turns frames and flags into doubles, so that one vector comparison covers
    // the whole look.
    return std::vector<double>{1.0 * player.frame("aparatsuc"),  player.clip("tubmustar").position().x,
                               1.0 * player.shown("turbocafea"), 1.0 * player.shown("sticle"),
                               1.0 * player.shown("gogosi1"),    1.0 * player.shown("gogosi3")};
  };
  openShop(player, 30);
  const auto plain = looks();
  const std::vector<double> upgraded{3, 24, 1, 1, 1, 1};
  EXPECT_EQ(buyAll(player).size(), 8);
  EXPECT_EQ(looks(), upgraded);

  player.restart();
  openShop(player, 30);
  EXPECT_EQ(looks(), upgraded);
  EXPECT_EQ(player.frame(tag(1)), 2);
  EXPECT_EQ(player.frame(tag(8)), 3);

  player.tap("shop.butonhome");
  player.openMap();
  player.tap("resetare");
  player.startDay(1);
  // The restart after the erase proves that the purchases are gone from the store and not only
  // from the running game.
  player.restart();
  player.startDay(1);
  EXPECT_EQ(looks(), plain);
}

}  // namespace
}  // namespace traybien
