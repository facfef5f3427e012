/*
 * Asks for advertisements where they are supported, and on a good network probe fetches the
 * more-games address and a promotion picture.
 */
#include "shell/promotions.h"

namespace traybien {

void Promotions::requestBanner() {
  if (ads_.supported()) {
    ads_.initialise(settings_.bannerUnit);
    ads_.showBanner();
  }
}

void Promotions::requestInterstitial() {
  if (ads_.supported()) {
    ads_.loadInterstitial(settings_.interstitialUnit, true);
  }
}

void Promotions::startInterstitial() {
  network_.watch(settings_.probeUrl, [this](bool reachable) { statusNet(reachable); });
}

void Promotions::statusNet(bool reachable) {
  if (!reachable) {
    log_.debug("No internet connection");
    return;
  }
  feeds_.fetchTarget([this](const std::string& address) { moreGames_ = address; });
  startBanner();
}

void Promotions::startBanner() {
  feeds_.fetchPicture([this](Bitmap picture) {
    // The picture shows before its address is known. Both callbacks share the string, so the later
    // reply fills in what a click will open.
    const auto target = std::make_shared<std::string>();
    overlay_.show(std::move(picture), target);
    feeds_.fetchTarget([target](const std::string& address) { *target = address; });
  });
}

}  // namespace traybien
