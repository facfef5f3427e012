#pragma once

#include "runtime/log.h"
#include "runtime/scene.h"

namespace traybien {

/// How many customers a day has, and how many have come.
class Quota {
public:
  Quota(Scene& scene, Log& log)
      : nroameni_(scene["nroameni"]), nroamenitotal_(scene["nroamenitotal"]), log_(log) {}

  /// The customers: sets a day's quota, and counts from 0.
  void clientii(int ziua);
  void countSetOff() { nroameni_.setNumber(++clientitotal2_); }
  /// Number of customers: one more has reached the counter.
  void nrclienti() { log_.debug(std::to_string(++clientitotal_)); }
  bool reached() const { return clientitotal_ == clientela_; }

private:
  Clip& nroameni_;       ///< number of people: shows how many have set off
  Clip& nroamenitotal_;  ///< shows the quota
  Log& log_;
  int clientela_ = 0;      ///< the quota
  int clientitotal_ = 0;   ///< reached the counter
  int clientitotal2_ = 0;  ///< set off, those too who found the quota reached and walked past
};

}  // namespace traybien
