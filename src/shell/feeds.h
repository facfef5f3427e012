#pragma once

#include <functional>
#include <string>

#include "runtime/log.h"
#include "runtime/network.h"
#include "runtime/picture_decoder.h"
#include "runtime/random.h"

namespace traybien {

/// Fetches what the house promotions are made of, and trusts none of it. Whatever goes wrong, the answer
/// simply never comes, and a debug line says why.
class Feeds {
public:
  Feeds(std::string baseAddress, Network& network, const PictureDecoder& decoder, Random& random, Log& log);

  /// The web address that a click on a promotion opens.
  void fetchTarget(std::function<void(const std::string&)> arrived);
  /// One of the promotion pictures, at random.
  void fetchPicture(std::function<void(Bitmap)> arrived);

private:
  /// Hands the body to `use`, which throws if it cannot use it.
  void fetch(const std::string& address, std::size_t sizeLimit, std::function<void(const std::string&)> use);

  std::string base_;
  Network& network_;
  const PictureDecoder& decoder_;
  Random& random_;
  Log& log_;
};

}  // namespace traybien
