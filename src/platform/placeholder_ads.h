#pragma once

#include "runtime/ads.h"
#include "runtime/stage.h"

namespace traybien {

/// Stands in for an advertising network, none of which has a client for the desktop: it shows the overlay's
/// plainly labelled placeholders. Like the real thing on a phone, its interstitial holds the game until a
/// tap.
class PlaceholderAds final : public Ads {
public:
  PlaceholderAds(Stage& stage, bool hasBothUnits);

  bool supported() const override { return supported_; }
  void initialise(const std::string& /*bannerUnit*/) override { initialised_ = true; }
  void showBanner() override { banner_.setVisible(initialised_); }
  void loadInterstitial(const std::string& unit, bool showWhenLoaded) override;

private:
  void showInterstitial(bool shown);

  Stage& stage_;
  Clip& banner_;
  Clip& interstitial_;
  bool supported_;
  bool initialised_ = false;
};

}  // namespace traybien
