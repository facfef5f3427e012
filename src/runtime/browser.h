#pragma once

#include <string>

#include "runtime/port.h"

namespace traybien {

class Browser : public Port {
public:
  /// Opens an address in a new window of the player's web browser.
  virtual void open(const std::string& address) = 0;
};

}  // namespace traybien
