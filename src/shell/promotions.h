#pragma once

#include <string>

#include "runtime/ads.h"
#include "shell/feeds.h"
#include "shell/promotion_overlay.h"
#include "shell/settings.h"

namespace traybien {

/// Advertisements and the maker's own promotions. It lasts for the whole run and knows no screen, so a
/// late reply has nothing to trip over.
class Promotions {
public:
  Promotions(const Settings& settings, Ads& ads, Network& network, Feeds& feeds, PromotionOverlay& overlay,
             Log& log)
      : settings_(settings), ads_(ads), network_(network), feeds_(feeds), overlay_(overlay), log_(log) {}

  void requestBanner();
  void requestInterstitial();
  /// Starts one more network probe. Whenever it finds the network reachable, a promotion is fetched.
  void startInterstitial();

  /// What the more-games button opens; empty until a feed has arrived.
  const std::string& moreGames() const { return moreGames_; }

private:
  /// Network status: acts on a probe's report.
  void statusNet(bool reachable);
  /// Fetches a promotion picture and shows it.
  void startBanner();

  const Settings& settings_;
  Ads& ads_;
  Network& network_;
  Feeds& feeds_;
  PromotionOverlay& overlay_;
  Log& log_;
  std::string moreGames_;
};

}  // namespace traybien
