#pragma once

#include <stdexcept>

namespace traybien {

/// A file, clip or frame that the game needs is missing or broken. The message is one line that names it.
class AssetError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

}  // namespace traybien
