#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/port.h"

namespace traybien {

/// HTTP that never makes its caller wait. Answers are handed over inside poll(), and nowhere else.
class Network : public Port {
public:
  struct Reply {
    std::optional<std::string> body;  ///< set if all of it came, with a status of success
    std::string failure;              ///< why not, for the log
  };

  /// Fetches a web address, giving up beyond `sizeLimit` bytes or after a time limit.
  virtual void fetch(const std::string& address, std::size_t sizeLimit,
                     std::function<void(const Reply&)> done) = 0;
  /// Starts a monitor, never stopped, that reports whether an address is reachable: once at first, and
  /// again whenever that changes. An empty address is unreachable and causes no traffic.
  virtual void watch(const std::string& address, std::function<void(bool reachable)> report) = 0;
  virtual void poll() = 0;
};

/// Whether an address is plain http or https, and so safe to fetch or to hand to a browser.
bool isWebAddress(std::string_view address);

}  // namespace traybien
