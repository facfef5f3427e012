/*
 * Sets a day's quota: 7 customers on day 1, 9 on day 2, and 30 from day 23 on.
 */
#include "kitchen/quota.h"

#include <algorithm>

namespace traybien {

void Quota::clientii(int ziua) {
  clientela_ = ziua == 1 ? 7 : std::min(ziua + 7, 30);
  clientitotal_ = 0;
  clientitotal2_ = 0;
  nroameni_.setNumber(0);
  nroamenitotal_.setNumber(clientela_);
}

}  // namespace traybien
