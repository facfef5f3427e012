/*
 * Fetches small XML lists, and takes from them a link to open or a picture to decode. Both public
 * methods go through fetch(), which turns a failed reply or a runtime_error from the code that
 * uses the body into a debug line. The helpers can therefore simply throw on bad content. A
 * picture takes two requests, one for the list and one for the address drawn from it.
 */
#include "shell/feeds.h"

#include <fmt/core.h>

#include <pugixml.hpp>
#include <stdexcept>
#include <vector>

namespace traybien {
namespace {

// 256 KiB for a list and 4 MiB for a picture, passed to the network with each request.
constexpr std::size_t feedLimit = std::size_t{256} * 1024;
constexpr std::size_t pictureLimit = std::size_t{4} * 1024 * 1024;

/// The texts of the root's children of one name; at least one.
std::vector<std::string> textsOf(const std::string& xml, const char* element) {
  pugi::xml_document document;
  // Trimming drops the white space round a text, so an address may stand on a line of its own
  // inside its element.
  const auto parsed =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata);
  if (!parsed) {
    throw std::runtime_error(fmt::format("malformed XML: {}", parsed.description()));
  }
  std::vector<std::string> texts;
  for (const pugi::xml_node node : document.document_element().children(element)) {
    texts.emplace_back(node.text().get());
  }
  // Callers rely on this: one takes front() and the other draws an index below the size, and both
  // need at least one entry.
  if (texts.empty()) {
    throw std::runtime_error(fmt::format("no {} element", element));
  }
  return texts;
}

// Returns its own argument, so the result lives only as long as the string passed in.
const std::string& webAddress(const std::string& text) {
  if (!isWebAddress(text)) {
    throw std::runtime_error("it holds an address that is not http or https");
  }
  return text;
}

}  // namespace

Feeds::Feeds(std::string baseAddress, Network& network, const PictureDecoder& decoder, Random& random,
             Log& log)
    : base_(std::move(baseAddress)), network_(network), decoder_(decoder), random_(random), log_(log) {
  // A base "promo" becomes "promo/", which gives "promo/ads.xml". An empty base stays empty, so
  // that no leading slash is added.
  if (!base_.empty() && !base_.ends_with('/')) {
    base_ += '/';
  }
}

void Feeds::fetchTarget(std::function<void(const std::string&)> arrived) {
  fetch(base_ + "ads.xml", feedLimit, [arrived = std::move(arrived)](const std::string& xml) {
    // The list is a temporary that lasts until `arrived` returns, so the receiver must copy the
    // string to keep it.
    arrived(webAddress(textsOf(xml, "IMAGE").front()));
  });
}

void Feeds::fetchPicture(std::function<void(Bitmap)> arrived) {
  fetch(base_ + "interstitial.xml", feedLimit, [this, arrived = std::move(arrived)](const std::string& xml) {
    const std::vector<std::string> addresses = textsOf(xml, "pix");
    const auto chosen = static_cast<std::size_t>(random_.below(static_cast<int>(addresses.size())));
    // A bad address throws here and is logged against the list. Once this second request is made,
    // its failures are logged against the picture's own address.
    fetch(webAddress(addresses[chosen]), pictureLimit,
          [this, arrived](const std::string& bytes) { arrived(decoder_.decode(bytes)); });
  });
}

void Feeds::fetch(const std::string& address, std::size_t sizeLimit,
                  std::function<void(const std::string&)> use) {
  // `address` is copied because callers pass temporaries that may be gone when the reply comes.
  // `this` is captured as well, so the object must still exist then.
  network_.fetch(address, sizeLimit, [this, address, use = std::move(use)](const Network::Reply& reply) {
    try {
      if (!reply.body) {
        throw std::runtime_error(reply.failure);
      }
      use(*reply.body);
    } catch (const std::runtime_error& error) {
      log_.debug(fmt::format("Cannot use {}: {}", address, error.what()));
    }
  });
}

}  // namespace traybien
