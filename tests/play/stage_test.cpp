/*
 * Checks the real stage data rather than the game's logic. One test walks a player through the
 * screens and measures the controls on them; the others build the kitchen clip alone and put its
 * children on chosen frames, so no ticks have to pass. Sizes and distances are in stage units, on
 * a stage 800 wide.
 */
#include <gmock/gmock.h>

#include <set>

#include "kitchen/goods.h"
#include "kitchen/order_bubbles.h"
#include "menus/catalogue.h"
#include "support/player.h"

namespace traybien {
namespace {

constexpr double bannerTop = 432;

Box widened(const Box& box, double by) {
  return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

// A clip that is not present hides its whole subtree from the search. "element" is asked for by
// name because its press need not be of the button kind, and a control's own children are searched
// too.
void collectControls(const Clip& clip, std::vector<const Clip*>& controls) {
  if (!clip.present()) {
    return;
  }
  if (clip.blueprint().press == Blueprint::Press::button || clip.name() == "element") {
    controls.push_back(&clip);
  }
  for (const auto& child : clip.children()) {
    collectControls(*child, controls);
  }
}

/// Checks every control that shows inside `group`, and the music toggle with them.
void expectFingerFriendly(Player& player, const Clip& group) {
  std::vector<const Clip*> controls{&player.clip("sunet_btn")};
  collectControls(group, controls);
  // The toggle is in the list from the start, so more than two means that the group gave at least
  // two. Otherwise an empty group would pass unnoticed.
  EXPECT_GT(controls.size(), 2);
  for (const Clip* control : controls) {
    SCOPED_TRACE(control->name());
    const Box box = control->bounds();
    EXPECT_GE(std::min(box.width(), box.height()), 48);
    // The union equals the area above the banner just when the box sticks out on no side.
    EXPECT_EQ(box.united({0, 0, 800, bannerTop}), (Box{0, 0, 800, bannerTop}));
    // Asks for the very clip, so a lid or a neighbour lying over its centre fails here even if the
    // box is large enough.
    EXPECT_EQ(player.game().stage().pressTarget(box.centre()), control);
    for (const Clip* other : controls) {
      EXPECT_TRUE(other == control || !other->touches(*control)) << "overlaps " << other->name();
    }
  }
}

TEST(StageData, EveryControlTakesAFinger) {
  Player player(Saves::before(31, true));
  const auto screen = [&player]() -> const Clip& { return player.game().stage().screen().root(); };
  player.wait(70);
  expectFingerFriendly(player, screen());
  // Kept as a copy, because it is compared with the reset button of another screen further down.
  const Box play = player.clip("butonplay").bounds();

  player.openMap();
  const Box erase = player.clip("resetare").bounds();
  EXPECT_GE(erase.top, 96) << "clear of the window's own buttons";
  for (const char* neighbour : {"dreaptabuna", "meniuintreg.lvl9"}) {
    EXPECT_FALSE(widened(erase, 50).overlaps(player.clip(neighbour).bounds())) << neighbour;
  }
  for (int page = 1; page <= 6; ++page) {
    expectFingerFriendly(player, screen());
    player.tapAt(player.centre("dreaptabuna"));
  }
  player.tap("stangabuna");
  player.tap("stangabuna");
  player.startDay(31);
  player.tap("suc");
  expectFingerFriendly(player, screen());

  player.waitForBoard();
  expectFingerFriendly(player, player.clip("tablita2"));
  // These buttons sit on other screens than the reset button. The distance matters for a second
  // tap in the same place after the screen has changed.
  const Box wideOfErase = widened(erase, 100);
  EXPECT_FALSE(wideOfErase.overlaps(play) ||
               wideOfErase.overlaps(player.clip("tablita2.butonlvltablita").bounds()));

  player.tap("tablita2.butonshoptablita");
  for (int page = 1; page <= 6; ++page) {
    expectFingerFriendly(player, player.clip("shop"));
    player.tapAt(player.centre("shop.josbun"));
  }
  player.tap("shop.butonxshop");
  player.tap("tablita2.butonsetaritablita");
  expectFingerFriendly(player, player.clip("setings"));
}

TEST(StageData, TheHandlesTipAtRestTouchesNoCustomerAndNotTheBin) {
  Clip kitchen(realStage().symbol("gameplay1"));
  const Clip& tip = kitchen["element.varf"];
  EXPECT_FALSE(tip.touches(kitchen["gunoi"]));
  for (const char* name : {"client1", "client2", "client3"}) {
    // Goes through the customer's frames one by one, since the space a customer takes up may
    // differ from frame to frame.
    for (int frame = 1; frame <= 145; ++frame) {
      kitchen[name].stopAt(frame);
      EXPECT_FALSE(tip.touches(kitchen[name])) << name << " on frame " << frame;
    }
  }
}

// Making a screen finds every clip that it names, and the driver loads every sound. What is left are the
// frames, labels and children that are only reached by chance or late in play.
TEST(StageData, HasEveryFrameAndLabelThatPlayCanReach) {
  Clip kitchen(realStage().symbol("gameplay1"));
  for (const char* name : {"client1", "client2", "client3"}) {
    std::set<const Clip*> faces;
    for (int look = 1; look <= 42; ++look) {
      // The string picks a label; the plain number would pick a frame.
      kitchen[name]["om"].stopAt(std::to_string(look));
      const Clip& face = kitchen[name]["om.in1"];
      EXPECT_TRUE(face.shown() && face.lastFrame() > 4) << look;
      // The faces share one name, so their addresses tell them apart. Two looks that led to the
      // same clip would leave fewer than 42 in the set.
      faces.insert(&face);
    }
    EXPECT_EQ(faces.size(), 42);
  }
  for (const Goods& goods : allGoods) {
    // Goods with a `full` of 8 are put on frame 10, where "interior" has to show.
    kitchen[goods.clip].stopAt(goods.full + 2);
    EXPECT_TRUE(kitchen[goods.clip]["interior"].shown()) << goods.clip;
    EXPECT_GT(kitchen[goods.popUp].lastFrame(), 2);
  }
  for (const char* name : {"lacat1", "lacat2", "lacat3a", "lacat3b", "lacat3c"}) {
    kitchen[name].stopAt(kitchen[name].lastFrame());
    // An opened lock must leave nothing drawn, hence the empty box on its last frame.
    EXPECT_TRUE(kitchen[name].bounds().empty()) << name << " is not wholly gone";
  }
}

TEST(StageData, EveryOrderFitsItsBubbleClearOfThePatienceBar) {
  Clip kitchen(realStage().symbol("gameplay1"));
  kitchen.add(orderBubbles(realStage()));
  for (int place = 1; place <= 3; ++place) {
    const Box bubble = kitchen["balon" + std::to_string(place)].bounds();
    Clip& bar = kitchen["bara" + std::to_string(place)];
    bar.stopAt(30);
    for (int menu = 1; menu <= menuCount; ++menu) {
      Clip& order = kitchen[menuId(menu, place)];
      // Measured at full size, whatever scale the order was made with; a shrunken one would fit
      // any bubble.
      order.setScale(1);
      EXPECT_EQ(order.bounds().united(bubble), bubble) << order.name();
      EXPECT_FALSE(order.touches(bar)) << order.name();
    }
  }
}

}  // namespace
}  // namespace traybien
