/*
 * Takes one counter place through its visits: a timer waits for the customer, the clip's timeline
 * walks them in, a second timer wears down their patience, and a tray or the end of that patience
 * sends them out. visit_ holds the stage of the visit and decides what tick() looks for. The three
 * places share the quota, which is checked before a customer sets off, on reaching the counter and
 * after leaving. open() must come first, as it fills the pool that orders are drawn from.
 */
#include "kitchen/counter_place.h"

#include <fmt/core.h>

#include "kitchen/order_bubbles.h"
#include "menus/catalogue.h"
#include "shell/customer.h"

namespace traybien {
namespace {

constexpr int goneFrame = 145;
constexpr int looks = 42;
constexpr int impatientSecond = 9;
constexpr int leavingSecond = 17;

}  // namespace

// The layout is kept by reference, so it must outlive the place, as the constant placeLayouts
// does.
CounterPlace::CounterPlace(const PlaceLayout& layout, Scene& scene, Quota& quota, Sounds& sounds,
                           Random& random, Log& log)
    : layout_(layout),
      scene_(scene),
      quota_(quota),
      sounds_(sounds),
      random_(random),
      log_(log),
      client_(scene[fmt::format("client{}", layout.number)]),
      balon_(scene[fmt::format("balon{}", layout.number)]),
      bara_(scene[fmt::format("bara{}", layout.number)]),
      arrival_(scene.timer([this](int seconds) { pttimp(seconds); })),
      patience_(scene.timer([this](int seconds) { losePatience(seconds); })) {
  balon_.setScale(0);
  bara_.setVisible(false);
}

void CounterPlace::open(int ziua) {
  pool_ = orderPool(ziua);
  countDown(layout_.firstArrivalSecond);
}

void CounterPlace::countDown(int seconds) {
  // Set before the timer starts, since pttimp() compares each second with it.
  arrivalSecond_ = seconds;
  scene_.start(arrival_);
}

void CounterPlace::pttimp(int seconds) {
  if (seconds < arrivalSecond_) {
    return;
  }
  arrival_.stop();
  // The timer has stopped and visit_ is still none, so once the quota is reached the place stays
  // empty.
  if (quota_.reached()) {
    return;
  }
  visit_ = Visit::walkingIn;
  sounds_.walk(layout_.stepsIn);
  client_.playFrom(2);
  client_["om"].stopAt(std::to_string(1 + random_.below(looks)));
  showFace(client_, Face::walking);
  quota_.countSetOff();
}

void CounterPlace::tick() {
  // The frame is compared for equality, so tick() has to see every frame of the walk, or the
  // customer would pass the counter.
  if (visit_ == Visit::walkingIn && client_.frame() == layout_.stopFrame) {
    if (quota_.reached()) {
      // The quota was filled while this customer was walking. The clip is not stopped, so they
      // walk on past the counter without ordering.
      visit_ = Visit::walkingOut;
    } else {
      trecuttimpul();
    }
  } else if (visit_ == Visit::walkingOut && client_.frame() == goneFrame) {
    visit_ = Visit::none;
    if (!quota_.reached()) {
      // Later customers follow after one second; the layout's own delay applies only to the first.
      countDown(1);
    }
  }
}

void CounterPlace::trecuttimpul() {
  visit_ = Visit::atCounter;
  client_.stop();
  showFace(client_, Face::calm);
  quota_.nrclienti();
  sounds_.say(Voice::ajunge);
  // Patience runs from the arrival, not from when the order shows: the face changes at 9 seconds
  // and the customer leaves at 17.
  scene_.start(patience_);
  bara_.setVisible(true);
  bara_.playFrom(1);
  // The order is drawn only when the bubble has finished opening.
  scene_.tween(balon_, {.scale = 1, .seconds = 0.2, .ease = Ease::bounceOut, .then = [this] { comanda(); }});
}

void CounterPlace::comanda() {
  // The pool must not be empty. The choice is stored before orderBubble() is called, because that
  // finds its clip through meniuAles_.
  meniuAles_ = pool_.at(static_cast<std::size_t>(random_.below(static_cast<int>(pool_.size()))));
  scene_.tween(orderBubble(), {.scale = 1, .seconds = 0.2, .ease = Ease::bounceOut});
  log_.debug(menuId(meniuAles_, layout_.number));
}

void CounterPlace::losePatience(int seconds) {
  if (seconds == impatientSecond) {
    sounds_.say(Voice::asteptare);
    showFace(client_, Face::impatient);
  } else if (seconds == leavingSecond) {
    leaveAngry(layout_.givingUp);
  }
}

bool CounterPlace::takes(const Clip& tip) const {
  // The bubble must be at full size, because before comanda() runs meniuAles_ still holds the
  // previous customer's order.
  return occupied() && balon_.scale() == 1 && tip.touches(client_);
}

bool CounterPlace::handOver(std::optional<int> meniuCreat) {
  // A tray without a menu is an empty optional, which equals no number, so it counts as a wrong
  // order.
  if (meniuCreat != meniuAles_) {
    leaveAngry(Ease::bounceIn);
    return false;
  }
  sounds_.play(Sound::cadSnd);
  sounds_.say(Voice::bucuros);
  // The face plays on from the walking frame here, whereas showFace() is used for the other moods.
  faceOf(client_).playFrom(static_cast<int>(Face::walking));
  leave(Ease::bounceIn);
  return true;
}

void CounterPlace::leaveAngry(Ease bubbleClosing) {
  sounds_.say(Voice::nervos);
  showFace(client_, Face::angry);
  leave(bubbleClosing);
}

void CounterPlace::leave(Ease bubbleClosing) {
  // From here occupied() is false, so no second tray is taken while the customer walks out.
  visit_ = Visit::walkingOut;
  // Without this the timer would reach 17 seconds and send a served customer away angry.
  patience_.stop();
  sounds_.walk(layout_.stepsOut);
  // The walk resumes from the frame where it stopped, and tick() frees the place at frame 145.
  client_.play();
  bara_.stopAt(1);
  bara_.setVisible(false);
  scene_.tween(balon_, {.scale = 0, .seconds = 0.2, .ease = bubbleClosing});
  scene_.tween(orderBubble(), {.scale = 0, .seconds = 0.1, .ease = Ease::bounceIn});
}

Clip& CounterPlace::orderBubble() { return scene_[menuId(meniuAles_, layout_.number)]; }

}  // namespace traybien
