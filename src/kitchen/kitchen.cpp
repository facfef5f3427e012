/*
 * Carries a day from its setup to the board. startDay() resets what the day before left behind;
 * from then on the scene's tick drives the places, the worktop and the tray, while letting go of
 * the handle leads to tavaLasat(), which settles what the tray was dropped on. Once the quota is
 * reached and the counter is empty, the tick starts a timer that ends in dayOver_.
 */
#include "kitchen/kitchen.h"

#include <algorithm>

#include "kitchen/padlocks.h"
#include "kitchen/wall_clock.h"
#include "menus/recognition.h"
#include "shell/ready_sign.h"

namespace traybien {
namespace {

constexpr Coins priceOfAMenu = 5;

}  // namespace

// The worktop is given the tray and the till, so both are declared ahead of it and exist when it
// is built.
Kitchen::Kitchen(const Context& context, std::shared_ptr<const Blueprint> orderBubbles,
                 std::function<void()> dayOver)
    : context_(context),
      scene_(context.stage.screen()),
      dayOver_(std::move(dayOver)),
      till_(scene_, context.progress),
      tray_(scene_, context.stage.pointer(), context.sounds),
      worktop_(scene_, tray_, till_, context.leftovers, context.progress, context.sounds),
      coins_(scene_, context.sounds, {.lastFlight = 0.4, .cashed = [this] { till_.money(); }}),
      quota_(scene_, context.log),
      lvlgata_(scene_.timer([this](int seconds) { lvlgataTimer(seconds); })) {
  for (const PlaceLayout& layout : placeLayouts) {
    places_.emplace_back(layout, scene_, quota_, context.sounds, context.random, context.log);
  }
  scene_["balon3"].addAbove(std::move(orderBubbles));

  Clip& element = scene_["element"];
  element.onPress([this] {
    if (context_.leftovers.handleArmed) {
      tray_.tavaLuat();
    }
  });
  element.on(Clip::Event::release, [this] { tavaLasat(); });
  ceas(scene_, context.clock);
  scene_.everyTick([this] { tick(); });
}

void Kitchen::startDay(int ziua) {
  ziua_ = ziua;
  serving_ = true;
  context_.log.debug(std::to_string(ziua));
  scene_["ziuaText"].setNumber(ziua);
  scene_["totalscoreText"].setNumber(context_.progress.totalScore());

  till_.open(ziua);
  coins_.hide();
  quota_.clientii(ziua);
  for (CounterPlace& place : places_) {
    place.open(ziua);
  }
  tray_.tavainapoi();
  worktop_.open();
  zile(scene_, ziua);
  showUpgrades(scene_, context_.progress, context_.leftovers);
  Clip& effect = scene_["efectready2"];
  effect.stopAt(1);
  // The capture binds to the scene's clip and not to the local name, so the callback can run after
  // this function has returned.
  dropReadySign(scene_, scene_["ready1"], 1, [&effect] { effect.playFrom(2); });
}

Coins Kitchen::closeTill() {
  // Coins count from their tap. When they land they find nothing left to add.
  if (coins_.flying()) {
    till_.money();
  }
  // This has to follow money(), because a closed till still adds to the score but no longer stores
  // it.
  till_.close();
  return till_.score();
}

void Kitchen::install(Product product) {
  showUpgrades(scene_, context_.progress, context_.leftovers);
  // A drink machine picks its plain or fast cup when it is set going, so a faster one calls for
  // doing that again.
  if (product == Product::fastCoffee || product == Product::fastJuice) {
    worktop_.bauturi();
  }
}

void Kitchen::tick() {
  for (CounterPlace& place : places_) {
    place.tick();
  }
  if (places_.front().occupied()) {
    context_.leftovers.handleArmed = true;
  }
  // The quota counts arrivals, so on day 1 it is met when the seventh customer reaches the
  // counter, who must still be served. Clearing serving_ keeps later ticks from starting the timer
  // again.
  if (serving_ && quota_.reached() && std::ranges::all_of(places_, &CounterPlace::empty)) {
    serving_ = false;
    context_.sounds.stopWalking();
    scene_.start(lvlgata_);
  }
  worktop_.tick();
  tray_.tick();
}

void Kitchen::tavaLasat() {
  const Clip& tip = tray_.aimTip();
  const auto place =
      std::ranges::find_if(places_, [&tip](const CounterPlace& one) { return one.takes(tip); });
  if (place != places_.end()) {
    // The contents are read before tavainapoi() empties the tray. The tray is put away whatever
    // handOver() returns, but the 5 coins become pending only when it returns true.
    if (place->handOver(creatia(tray_.contents(), ziua_))) {
      till_.expect(priceOfAMenu);
      coins_.drop();
    }
    tray_.tavainapoi();
  } else if (Clip& gunoi = scene_["gunoi"]; tip.touches(gunoi)) {
    context_.sounds.play(Sound::gunoiSnd);
    gunoi.playFrom(2);
    tray_.tavainapoi();
  } else {
    tray_.snapBack();
  }
}

void Kitchen::lvlgataTimer(int seconds) {
  // The worktop is closed from the first call on, while the tray and the board wait for the call
  // with 2.
  worktop_.close();
  if (seconds == 2) {
    lvlgata_.stop();
    worktop_.halt();
    tray_.retire();
    dayOver_();
  }
}

}  // namespace traybien
