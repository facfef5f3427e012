#pragma once

#include <chrono>
#include <list>
#include <map>
#include <memory>

#include "runtime/network.h"

namespace traybien {

/// HTTP on libcurl's multi interface, moved on by poll(). The library is not started until the first request,
/// and neither poll() nor destruction waits for a server or a name lookup. The monitors of one address share
/// one slow probe. A request that fails after the game has slept, with nobody to move it on, is made again.
class CurlNetwork final : public Network {
public:
  struct Timing {
    std::chrono::milliseconds timeLimit = std::chrono::seconds(15);      ///< for one whole request
    std::chrono::milliseconds probeInterval = std::chrono::seconds(60);  ///< between probes of one address
  };

  CurlNetwork();
  explicit CurlNetwork(Timing timing);
  ~CurlNetwork() override;

  void fetch(const std::string& address, std::size_t sizeLimit,
             std::function<void(const Reply&)> done) override;
  void watch(const std::string& address, std::function<void(bool reachable)> report) override;
  void poll() override;

private:
  using Time = std::chrono::steady_clock::time_point;
  class Transfer;
  class Transfers;

  struct Probe {
    std::optional<bool> reachable;
    Time due;
  };

  struct Monitor {
    const Probe* probe;
    std::function<void(bool)> report;
    std::optional<bool> reported;
  };

  void startDueProbes();
  void reportChanges();

  std::chrono::milliseconds probeInterval_;
  std::map<std::string, Probe> probes_;
  std::list<Monitor> monitors_;  ///< a list, since a report may add one
  std::unique_ptr<Transfers> transfers_;
};

}  // namespace traybien
