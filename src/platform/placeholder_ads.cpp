/*
 * Switches the interstitial's visibility and the stage's hold together, whether a load or a click
 * asks, so a load with showWhenLoaded false also hides it and lets the stage go.
 */
#include "platform/placeholder_ads.h"

namespace traybien {

PlaceholderAds::PlaceholderAds(Stage& stage, bool hasBothUnits)
    : stage_(stage),
      banner_(stage.overlay()["adBanner"]),
      interstitial_(stage.overlay()["adInterstitial"]),
      supported_(hasBothUnits) {
  interstitial_.on(Clip::Event::click, [this] { showInterstitial(false); });
}

void PlaceholderAds::loadInterstitial(const std::string& /*unit*/, bool showWhenLoaded) {
  showInterstitial(showWhenLoaded);
}

void PlaceholderAds::showInterstitial(bool shown) {
  interstitial_.raise();
  interstitial_.setVisible(shown);
  stage_.hold(shown);
}

}  // namespace traybien
