#include "platform/curl_network.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <utility>

namespace traybien {

/// One GET request, and what has come of it.
class CurlNetwork::Transfer {
public:
  using Done = std::function<void(const Transfer&)>;

  Transfer(std::size_t sizeLimit, Done done) : sizeLimit_(sizeLimit), done_(std::move(done)) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    if (easy_ != nullptr) {
      curl_multi_remove_handle(multi_, easy_);
      curl_easy_cleanup(easy_);
    }
  }

  void start(CURLM* multi, const std::string& address, std::chrono::milliseconds timeLimit) {
    multi_ = multi;
    easy_ = curl_easy_init();
    if (!configure(address, timeLimit) || curl_multi_add_handle(multi_, easy_) != CURLM_OK) {
      refuse("cannot start a request");
    }
  }

  void refuse(std::string reason) {
    failure_ = std::move(reason);
    over_ = true;
  }

  /// Called at every poll, so a long gap means that the game has slept.
  void notePoll() {
    constexpr std::chrono::milliseconds longestGap(250);
    const Time now = Time::clock::now();
    slept_ = slept_ || now - lastPoll_ > longestGap;
    lastPoll_ = now;
  }

  void finish(CURLcode result) {
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status_);
    if (result == CURLE_WRITE_ERROR && tooLarge_) {
      failure_ = fmt::format("larger than {} bytes", sizeLimit_);
    } else if (result != CURLE_OK && result != CURLE_HTTP_RETURNED_ERROR) {
      // Our time limit, or the server's, ran on during the sleep: that says nothing about the network.
      if (std::exchange(slept_, false)) {
        restart();
        return;
      }
      failure_ = curl_easy_strerror(result);
    } else if (!hasSuccessStatus()) {
      failure_ = fmt::format("status {}", status_);
    }
    over_ = true;
  }

  bool isOver() const { return over_; }
  void deliver() const { done_(*this); }
  bool hasSuccessStatus() const { return status_ / 100 == 2; }
  Reply reply() const { return failure_.empty() ? Reply{body_, {}} : Reply{std::nullopt, failure_}; }

private:
  void restart() {
    body_.clear();
    curl_multi_remove_handle(multi_, easy_);
    if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) {
      refuse("cannot start a request");
    }
  }

  bool configure(const std::string& address, std::chrono::milliseconds timeLimit) {
    constexpr long mostRedirects = 5;
    const auto set = [this](CURLoption option, auto value) {
      return curl_easy_setopt(easy_, option, value) == CURLE_OK;
    };
    // Parsing the whole bundle of authorities would stall poll(); their folder is read only as needed.
    if (curl_version_info(CURLVERSION_NOW)->capath != nullptr) {
      set(CURLOPT_CAINFO, nullptr);
    }
    return set(CURLOPT_URL, address.c_str()) && set(CURLOPT_PRIVATE, this) &&
           set(CURLOPT_PROTOCOLS_STR, "http,https") &&  // holds for redirects too
           set(CURLOPT_FOLLOWLOCATION, 1L) && set(CURLOPT_MAXREDIRS, mostRedirects) &&
           set(CURLOPT_FAILONERROR, 1L) && set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count())) &&
           set(CURLOPT_QUICK_EXIT, 1L) &&  // abandons a name lookup instead of waiting for its thread
           set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_USERAGENT, "TrayBien") &&
           set(CURLOPT_ACCEPT_ENCODING, "") && set(CURLOPT_WRITEFUNCTION, &receive) &&
           set(CURLOPT_WRITEDATA, this);
  }

  /// Counts the bytes as they are after unpacking, whatever length the server declared.
  static std::size_t receive(const char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    if (count > self.sizeLimit_ - self.body_.size()) {
      self.tooLarge_ = true;
      return CURL_WRITEFUNC_ERROR;
    }
    self.body_.append(bytes, count);
    return count;
  }

  std::size_t sizeLimit_;
  Done done_;
  CURLM* multi_ = nullptr;
  CURL* easy_ = nullptr;
  std::string body_;
  std::string failure_;
  long status_ = 0;
  Time lastPoll_ = Time::clock::now();
  bool slept_ = false;
  bool tooLarge_ = false;
  bool over_ = false;
};

/// The requests that have not been answered yet.
class CurlNetwork::Transfers {
public:
  explicit Transfers(std::chrono::milliseconds timeLimit) : timeLimit_(timeLimit) {}
  Transfers(const Transfers&) = delete;
  Transfers& operator=(const Transfers&) = delete;
  ~Transfers() {
    open_.clear();
    curl_multi_cleanup(multi_);
  }

  void start(const std::string& address, std::size_t sizeLimit, Transfer::Done done) {
    Transfer& transfer = open_.emplace_back(sizeLimit, std::move(done));
    if (isWebAddress(address)) {
      transfer.start(multi(), address, timeLimit_);
    } else {
      transfer.refuse("not an http or https address");
    }
  }

  void poll() {
    if (open_.empty()) {
      return;
    }
    if (multi_ != nullptr) {
      advance();
    }
    for (const Transfer& transfer : takeFinished()) {
      transfer.deliver();
    }
  }

private:
  CURLM* multi() {
    if (multi_ == nullptr) {
      // Never undone: an abandoned name lookup may still be running when the game ends.
      curl_global_init(CURL_GLOBAL_DEFAULT);
      multi_ = curl_multi_init();
    }
    return multi_;
  }

  void advance() {
    for (Transfer& transfer : open_) {
      transfer.notePoll();
    }
    int ignored = 0;
    curl_multi_perform(multi_, &ignored);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &ignored)) {
      void* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      static_cast<Transfer*>(transfer)->finish(message->data.result);
    }
  }

  /// They leave the list before their callbacks run, since those may start new requests.
  std::list<Transfer> takeFinished() {
    std::list<Transfer> finished;
    for (auto next = open_.begin(); next != open_.end();) {
      if (const auto transfer = next++; transfer->isOver()) {
        finished.splice(finished.end(), open_, transfer);
      }
    }
    return finished;
  }

  std::chrono::milliseconds timeLimit_;
  CURLM* multi_ = nullptr;
  std::list<Transfer> open_;
};

CurlNetwork::CurlNetwork() : CurlNetwork(Timing{}) {}

CurlNetwork::CurlNetwork(Timing timing)
    : probeInterval_(timing.probeInterval), transfers_(std::make_unique<Transfers>(timing.timeLimit)) {}

CurlNetwork::~CurlNetwork() = default;

void CurlNetwork::fetch(const std::string& address, std::size_t sizeLimit,
                        std::function<void(const Reply&)> done) {
  transfers_->start(address, sizeLimit,
                    [done = std::move(done)](const Transfer& transfer) { done(transfer.reply()); });
}

void CurlNetwork::watch(const std::string& address, std::function<void(bool reachable)> report) {
  monitors_.push_back({&probes_[address], std::move(report), std::nullopt});
}

void CurlNetwork::poll() {
  startDueProbes();
  transfers_->poll();
  reportChanges();
}

void CurlNetwork::startDueProbes() {
  for (auto& [address, probe] : probes_) {
    if (probe.due <= Time::clock::now()) {
      probe.due = Time::max();
      // Not every server knows HEAD, so this is a GET that hangs up at the first byte of the page.
      transfers_->start(address, 0, [this, &asked = probe](const Transfer& transfer) {
        asked = {transfer.hasSuccessStatus(), Time::clock::now() + probeInterval_};
      });
    }
  }
}

void CurlNetwork::reportChanges() {
  // Counted first: a monitor that a report adds waits for the next poll.
  auto monitor = monitors_.begin();
  for (std::size_t left = monitors_.size(); left > 0; --left, ++monitor) {
    const std::optional<bool> reachable = monitor->probe->reachable;
    if (reachable && std::exchange(monitor->reported, reachable) != reachable) {
      monitor->report(*reachable);
    }
  }
}

}  // namespace traybien
