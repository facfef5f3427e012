/*
 * Dims a link button without an address, and makes the press handler, which clicks but opens
 * nothing in that case.
 */
#include "shell/links.h"

namespace traybien {

Clip::Handler Links::fit(Clip& button, Page page) {
  const std::string& address = page == Page::rating ? settings_.ratingUrl : settings_.socialUrl;
  showLink(button, !address.empty());
  // Holds a reference into the settings, which must outlive the button's handler.
  return [this, &address] {
    sounds_.play(Sound::butoaneSnd);
    if (!address.empty()) {
      browser_.open(address);
    }
  };
}

}  // namespace traybien
