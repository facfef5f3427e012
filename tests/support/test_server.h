#pragma once

#include <memory>
#include <string>

namespace traybien {

/// A real HTTP server on loopback, on a port of its own. What a path answers may be changed at any time; a
/// path that was given nothing answers 404.
class TestServer {
public:
  enum class Scheme { http, selfSignedHttps };

  explicit TestServer(Scheme scheme = Scheme::http);
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;
  ~TestServer();

  /// The full address of a path such as "/feed.xml".
  std::string address(const std::string& path = "") const;
  /// How many requests have come for a path.
  int hits(const std::string& path) const;

  void serve(const std::string& path, const std::string& body);
  /// Sends the body compressed, to a client that accepts that.
  void serveCompressed(const std::string& path, const std::string& body);
  void fail(const std::string& path, int status);
  void redirect(const std::string& path, const std::string& target);
  /// Promises the whole body and hangs up after half of it.
  void cut(const std::string& path, const std::string& body);
  /// Sends chunks for as long as the client takes them.
  void flood(const std::string& path);
  /// Takes the request and never answers.
  void ignore(const std::string& path);

private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace traybien
