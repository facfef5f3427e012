#pragma once

#include <string>

namespace traybien {

/// The addresses and identifiers of the settings file. With all of them empty the game stays offline.
struct Settings {
  std::string probeUrl{};
  std::string feedBaseUrl{};
  std::string ratingUrl{};
  std::string socialUrl{};
  std::string bannerUnit{};
  std::string interstitialUnit{};
};

}  // namespace traybien
