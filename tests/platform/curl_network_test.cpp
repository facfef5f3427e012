/*
 * Runs `CurlNetwork` against a local `TestServer` that can answer, stall, flood or cut a reply.
 * Replies and reports arrive only inside `poll()`, so the tests start work first and then poll
 * until a condition holds. The fixture's timings of an hour keep timeouts and repeated probes out
 * of the way; a test about either one replaces the network with its own timing before it asks for
 * anything.
 */
#include "platform/curl_network.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "support/test_server.h"

namespace traybien {
namespace {

using namespace std::chrono_literals;
using Reports = std::vector<bool>;

class CurlNetworkTest : public testing::Test {
protected:
  static constexpr std::size_t sizeLimit = 50'000;

  // Gives up after 30 seconds. The failed assertion leaves this helper but not the test that
  // called it, so callers must cope with a condition that never came true.
  void pollUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline);
      network->poll();
      std::this_thread::sleep_for(1ms);
    }
  }

  // Turns the callback into a return value. An answer before the first poll is a failure, and a
  // missing one becomes an empty reply, so the test can go on to its own checks.
  Network::Reply fetch(const std::string& address) {
    std::optional<Network::Reply> answer;
    network->fetch(address, sizeLimit, [&answer](const Network::Reply& reply) { answer = reply; });
    EXPECT_FALSE(answer) << "answered outside poll()";
    pollUntil([&answer] { return answer.has_value(); });
    return answer.value_or(Network::Reply{});
  }

  // The callback keeps a reference to `reports`, so the vector has to outlive the last `poll()` of
  // the test.
  void watch(const std::string& address, Reports& reports) {
    network->watch(address, [&reports](bool reachable) { reports.push_back(reachable); });
  }

  TestServer server;
  // Declared after the server, so it is destroyed first and lets go of its connections while the
  // server still exists.
  std::optional<CurlNetwork> network{CurlNetwork::Timing{.timeLimit = 1h, .probeInterval = 1h}};
};

TEST_F(CurlNetworkTest, FetchesABodyUpToTheLimitThroughARedirect) {
  // Exactly as long as the limit allows. The zero bytes would end a C string early, and the last
  // character shows that the tail has arrived.
  const std::string body = std::string(sizeLimit - 1, '\0') + "!";
  server.serve("/plain", body);
  server.serveCompressed("/packed", body);
  server.redirect("/moved", "/plain");
  for (const char* path : {"/plain", "/packed", "/moved"}) {
    // Compared inside EXPECT_TRUE, so that a failure does not print 50,000 bytes.
    EXPECT_TRUE(fetch(server.address(path)).body == body) << path;
  }
}

TEST_F(CurlNetworkTest, SaysWhyABadReplyIsRefused) {
  server.fail("/broken", 500);
  server.fail("/choices", 300);
  server.serve("/large", std::string(sizeLimit + 1, 'x'));
  // A million equal bytes pack into very few, so this is refused only if the limit counts the
  // unpacked size.
  server.serveCompressed("/bomb", std::string(sizeLimit * 20, 'x'));
  server.flood("/endless");
  server.cut("/cut", "half of this is lost");
  server.redirect("/loop", "/loop");
  server.redirect("/file", "file:///etc/passwd");
  server.redirect("/ftp", "ftp://127.0.0.1:1/");
  // Nothing was set up for "/missing", which gets the server's 404. The other reasons are
  // fragments to look for, since the full wording may hold more.
  const std::map<std::string, std::string> reasons{{"/missing", "status 404"}, {"/broken", "status 500"},
                                                   {"/choices", "status 300"}, {"/large", "larger than"},
                                                   {"/bomb", "larger than"},   {"/endless", "larger than"},
                                                   {"/cut", "partial"},        {"/loop", "redirects"},
                                                   {"/file", "protocol"},      {"/ftp", "protocol"}};
  for (const auto& [path, reason] : reasons) {
    const Network::Reply reply = fetch(server.address(path));
    EXPECT_FALSE(reply.body) << path;
    EXPECT_NE(reply.failure.find(reason), std::string::npos) << path << ": " << reply.failure;
  }
}

TEST_F(CurlNetworkTest, FetchesOnlyWebAddresses) {
  const std::string withoutScheme = server.address("/").substr(std::string_view("http://").size());
  for (const std::string& address : {std::string("file:///etc/passwd"), std::string(), withoutScheme}) {
    EXPECT_EQ(fetch(address).failure, "not an http or https address") << address;
  }
}

TEST_F(CurlNetworkTest, RefusesACertificateThatNobodyVouchesFor) {
  TestServer impostor(TestServer::Scheme::selfSignedHttps);
  impostor.serve("/", "trust me");
  const Network::Reply reply = fetch(impostor.address("/"));
  EXPECT_NE(reply.failure.find("certificate"), std::string::npos) << reply.failure;
  // The handshake fails before any request is sent, so the server never sees the path asked for.
  EXPECT_EQ(impostor.hits("/"), 0);
}

TEST_F(CurlNetworkTest, GivesUpOnASilentServer) {
  network.emplace(CurlNetwork::Timing{.timeLimit = 50ms});
  server.ignore("/");
  EXPECT_EQ(fetch(server.address("/")).failure, "Timeout was reached");
}

TEST_F(CurlNetworkTest, AsksAgainWhenTheTimeRanOutWhileNobodyPolled) {
  network.emplace(CurlNetwork::Timing{.timeLimit = 2s});
  server.ignore("/");
  Reports reports;
  watch(server.address("/"), reports);
  // The first request must have reached the silent server before the path starts to answer;
  // otherwise it could be answered at once and never run out of time.
  pollUntil([this] { return server.hits("/") == 1; });
  server.serve("/", "");
  // Sleeps past the limit of 2 seconds without polling. The next poll finds the request expired,
  // but that says nothing about the server, so the monitor has to ask again and report a single
  // true instead of a false.
  std::this_thread::sleep_for(2100ms);
  pollUntil([&] { return !reports.empty(); });
  EXPECT_EQ(reports, Reports{true});
}

TEST_F(CurlNetworkTest, ARequestInFlightHoldsUpNeitherOthersNorTheEnd) {
  server.ignore("/silent");
  server.serve("/quick", "here");
  // Its callback must never run, neither while the other request is served nor when the network is
  // destroyed with this one still open.
  network->fetch(server.address("/silent"), sizeLimit, [](const Network::Reply&) { ADD_FAILURE(); });
  pollUntil([this] { return server.hits("/silent") == 1; });
  EXPECT_EQ(fetch(server.address("/quick")).body, "here");
  network.reset();
}

TEST_F(CurlNetworkTest, CallbacksMayStartMoreWork) {
  server.serve("/feed", server.address("/picture"));
  server.serve("/picture", "pixels");
  std::optional<std::string> picture;
  Reports reports;
  // Each step starts from inside a callback: the report starts a second monitor and a fetch, and
  // the fetched body is the address for the next fetch. This fails if the network cannot take new
  // work while it is handing out results.
  network->watch(server.address("/feed"), [&](bool) {
    watch(server.address("/picture"), reports);
    network->fetch(server.address("/feed"), sizeLimit, [&](const Network::Reply& feed) {
      network->fetch(feed.body.value_or(""), sizeLimit,
                     [&](const Network::Reply& reply) { picture = reply.body; });
    });
  });
  pollUntil([&] { return picture && !reports.empty(); });
  EXPECT_EQ(picture, "pixels");
}

TEST_F(CurlNetworkTest, MonitorsOfOneAddressShareOneProbeThatSkipsThePage) {
  // The page never ends, so a probe that waited for the whole body would not report true.
  server.flood("/");
  Reports first;
  Reports second;
  watch(server.address("/"), first);
  watch(server.address("/"), second);
  pollUntil([&] { return !first.empty(); });

  Reports late;
  Reports nowhere;
  watch(server.address("/"), late);
  watch("", nowhere);
  // The result for the first address is known by now and the empty address needs no request, yet
  // neither monitor may be called from within `watch()`. Both hear of it at the next poll.
  EXPECT_TRUE(late.empty() && nowhere.empty());
  network->poll();
  for (const Reports& reports : {first, second, late}) {
    EXPECT_EQ(reports, Reports{true});
  }
  EXPECT_EQ(nowhere, Reports{false});

  fetch(server.address("/other"));  // time for a needless probe to arrive
  EXPECT_EQ(server.hits("/"), 1);
}

// Nothing is served at first, so the early probes all find a 404. Waiting for three hits proves
// that repeated failures add no second false; the later waits then see one report for each change.
TEST_F(CurlNetworkTest, AMonitorReportsOnlyChanges) {
  network.emplace(CurlNetwork::Timing{.probeInterval = 1ms});
  Reports reports;
  watch(server.address("/"), reports);
  pollUntil([&] { return server.hits("/") >= 3; });
  server.serve("/", "");
  pollUntil([&] { return reports.size() >= 2; });
  server.fail("/", 503);
  pollUntil([&] { return reports.size() >= 3; });
  EXPECT_EQ(reports, (Reports{false, true, false}));
}

}  // namespace
}  // namespace traybien
