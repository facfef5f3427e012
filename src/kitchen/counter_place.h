#pragma once

#include <array>
#include <optional>
#include <vector>

#include "kitchen/quota.h"
#include "runtime/random.h"
#include "shell/sounds.h"

namespace traybien {

/// What sets one of the three counter places apart from the others.
struct PlaceLayout {
  int number;
  int stopFrame;  ///< where the walk reaches the counter
  int firstArrivalSecond;
  int stepsIn;
  int stepsOut;
  Ease givingUp;  ///< how the bubble closes when patience runs out
};

inline constexpr std::array<PlaceLayout, 3> placeLayouts{{
    {1, 120, 2, 12, 3, Ease::bounceIn},
    {2, 85, 11, 8, 6, Ease::bounceOut},
    {3, 50, 20, 5, 9, Ease::bounceOut},
}};

/// One place at the counter, where one customer after another walks in, orders, waits and leaves, until the
/// day's quota is reached. The whole walk is the timeline of the customer's clip.
class CounterPlace {
public:
  CounterPlace(const PlaceLayout& layout, Scene& scene, Quota& quota, Sounds& sounds, Random& random,
               Log& log);

  /// Starts the wait for the day's first customer.
  void open(int ziua);
  void tick();

  bool empty() const { return visit_ == Visit::none; }
  bool occupied() const { return visit_ == Visit::atCounter; }
  /// Whether a tray let go with its tip here is handed to this customer.
  bool takes(const Clip& tip) const;
  /// Hands over a tray that holds this menu, or none, and tells whether it was the right one.
  bool handOver(std::optional<int> meniuCreat);

private:
  enum class Visit { none, walkingIn, atCounter, walkingOut };

  /// Starts the wait for this place's next customer.
  void countDown(int seconds);
  /// Time to come? Asked every second of that wait.
  void pttimp(int seconds);
  /// The time has passed: the customer has reached the counter. Count them, greet, open the bubble.
  void trecuttimpul();
  /// The order: draws it and shows it.
  void comanda();
  void losePatience(int seconds);
  void leaveAngry(Ease bubbleClosing);
  void leave(Ease bubbleClosing);
  Clip& orderBubble();

  const PlaceLayout& layout_;
  Scene& scene_;
  Quota& quota_;
  Sounds& sounds_;
  Random& random_;
  Log& log_;
  Clip& client_;  ///< the customer
  Clip& balon_;   ///< the speech bubble
  Clip& bara_;    ///< the patience bar
  Timer& arrival_;
  Timer& patience_;
  std::vector<int> pool_;
  Visit visit_ = Visit::none;
  int arrivalSecond_ = 0;
  int meniuAles_ = 0;  ///< the chosen menu
};

}  // namespace traybien
