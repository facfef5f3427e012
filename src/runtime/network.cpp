/*
 * Accepts an address by its scheme, in capitals or not, and by the absence of blanks and control
 * characters.
 */
#include "runtime/network.h"

#include <algorithm>
#include <cctype>

namespace traybien {

bool isWebAddress(std::string_view address) {
  const auto hasScheme = [address](std::string_view scheme) {
    // Strictly longer, so a bare scheme with nothing after it is refused.
    return address.size() > scheme.size() &&
           std::ranges::equal(address.substr(0, scheme.size()), scheme,
                              [](unsigned char given, char wanted) { return std::tolower(given) == wanted; });
  };
  const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' ' || letter == 0x7f; };
  return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(address, isBlankOrControl);
}

}  // namespace traybien
