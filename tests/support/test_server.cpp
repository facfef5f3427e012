/*
 * Runs an httplib server on a thread of its own and answers GET requests from a table of functions
 * keyed by path. serve(), fail(), cut() and the like only store a function there; hit() counts a
 * request and hands out the function to run. Tests and request threads share the table and the
 * counts, so both are touched only under the mutex. Construction waits until the server runs;
 * destruction releases waiting answers, stops the server and then joins the thread.
 */
#include "support/test_server.h"

#include <httplib.h>

#include <cstdlib>
#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace traybien {
namespace {

using httplib::DataSink;
using httplib::Response;
using Answer = std::function<void(Response&)>;

constexpr const char* host = "127.0.0.1";
constexpr const char* binaryType = "application/octet-stream";

/// Its certificate is in order in every way but one: it is signed by itself.
std::unique_ptr<httplib::Server> selfSignedServer() {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host), -1, -1,
                             0);
  // Naming the subject as issuer, and signing with the certificate's own key below, makes it
  // self-signed.
  X509_set_issuer_name(certificate.get(), name);
  // The offsets are in seconds: valid from an hour ago until an hour from now.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // Ed25519 does its own hashing, so OpenSSL takes no digest here.
  X509_sign(certificate.get(), key.get(), nullptr);
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct TestServer::Parts {
  void set(const std::string& path, Answer answer) {
    const std::scoped_lock lock(mutex);
    answers[path] = std::move(answer);
  }

  Answer hit(const std::string& path) {
    const std::scoped_lock lock(mutex);
    ++hits[path];
    // Returns a copy, so the lock is gone before the answer runs. Otherwise an answer that waits,
    // as from ignore(), would block set(), hits() and other requests.
    return answers.contains(path) ? answers[path] : [](Response& response) { response.status = 404; };
  }

  std::mutex mutex;
  std::map<std::string, Answer> answers;
  std::map<std::string, int> hits;
  std::promise<void> closing;
  std::unique_ptr<httplib::Server> server;
  std::string origin;
  std::thread listener;
  // Must stay below closing, since members are initialised in the order of their declaration.
  std::shared_future<void> closed = closing.get_future();
};

TestServer::TestServer(Scheme scheme) : parts_(std::make_unique<Parts>()) {
  setenv("no_proxy", host, 1);  // the machine may send everything else through a proxy
  const bool plain = scheme == Scheme::http;
  parts_->server = plain ? std::make_unique<httplib::Server>() : selfSignedServer();
  httplib::Server& server = *parts_->server;
  server.set_socket_options([](socket_t) {});  // by default, parallel tests could come to share a port
  server.set_keep_alive_max_count(1);          // an idle connection would hold up the server's end
  server.Get(".*", [this](const httplib::Request& request, Response& response) {
    parts_->hit(request.path)(response);
  });
  const int port = server.bind_to_any_port(host);
  if (port < 0) {
    throw std::runtime_error("cannot listen on loopback");
  }
  parts_->origin = std::string(plain ? "http://" : "https://") + host + ":" + std::to_string(port);
  parts_->listener = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) {  // until then it would miss a stop()
    std::this_thread::yield();
  }
}

TestServer::~TestServer() {
  // An answer from ignore() holds its request thread until this is set, and the server cannot
  // finish while that thread is busy.
  parts_->closing.set_value();
  parts_->server->stop();
  parts_->listener.join();
}

std::string TestServer::address(const std::string& path) const { return parts_->origin + path; }

int TestServer::hits(const std::string& path) const {
  const std::scoped_lock lock(parts_->mutex);
  // A path that was never requested gets an entry of 0 here.
  return parts_->hits[path];
}

void TestServer::serve(const std::string& path, const std::string& body) {
  parts_->set(path, [body](Response& response) { response.set_content(body, binaryType); });
}

void TestServer::serveCompressed(const std::string& path, const std::string& body) {
  // The library compresses whatever is called text.
  parts_->set(path, [body](Response& response) { response.set_content(body, "text/plain"); });
}

void TestServer::fail(const std::string& path, int status) {
  parts_->set(path, [status](Response& response) {
    response.status = status;
    response.set_content("Sorry.", binaryType);
  });
}

void TestServer::redirect(const std::string& path, const std::string& target) {
  parts_->set(path, [target](Response& response) { response.set_redirect(target); });
}

void TestServer::cut(const std::string& path, const std::string& body) {
  parts_->set(path, [body](Response& response) {
    // The declared length is that of the whole body, but returning false ends the transfer after
    // the first half: of 7 bytes, 3 are sent.
    response.set_content_provider(body.size(), binaryType, [body](std::size_t, std::size_t, DataSink& sink) {
      sink.write(body.data(), body.size() / 2);
      return false;
    });
  });
}

void TestServer::flood(const std::string& path) {
  parts_->set(path, [](Response& response) {
    response.set_chunked_content_provider(binaryType, [](std::size_t, DataSink& sink) {
      const std::string chunk(16384, 'x');
      // Passing on the result of write() ends the flood once the client is gone; nothing here
      // marks the body as complete.
      return sink.write(chunk.data(), chunk.size());
    });
  });
}

void TestServer::ignore(const std::string& path) {
  parts_->set(path, [closed = parts_->closed](Response&) { closed.wait(); });
}

}  // namespace traybien
