#pragma once

#include <string>

#include "runtime/port.h"

namespace traybien {

/// An advertising network's client.
class Ads : public Port {
public:
  virtual bool supported() const = 0;
  virtual void initialise(const std::string& bannerUnit) = 0;
  /// Shows the banner that fits the screen's width, centred at the bottom, for good.
  virtual void showBanner() = 0;
  /// Loads a full-screen advertisement, which the client itself can show as soon as it has arrived.
  virtual void loadInterstitial(const std::string& unit, bool showWhenLoaded) = 0;
};

}  // namespace traybien
