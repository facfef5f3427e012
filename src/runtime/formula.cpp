/*
 * Evaluates a formula while reading it, without building a tree. sum() calls product(), which
 * calls factor(), which goes back to sum() for brackets, so the depth of the calls sets the
 * precedence. They all eat from the front of rest_, while formula_ stays whole for the error
 * message.
 */
#include "runtime/formula.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>

#include "runtime/asset_error.h"

namespace traybien {
namespace {

class Parser {
public:
  Parser(std::string_view formula, const std::function<double(std::string_view)>& variable)
      : formula_(formula), rest_(formula), variable_(variable) {}

  double whole() {
    const double value = sum();
    // Refuses leftover text, as in "1 2", and results that are not finite, as in 1 / 0.
    require(rest_.empty() && std::isfinite(value));
    return value;
  }

private:
  double sum() {
    double value = product();
    // Looping rather than recursing groups from the left: 10 - 2 - 3 is 8 - 3 = 5.
    while (true) {
      if (take("+")) {
        value += product();
      } else if (take("-")) {
        value -= product();
      } else {
        return value;
      }
    }
  }

  double product() {
    double value = factor();
    while (true) {
      if (take("*")) {
        value *= factor();
      } else if (take("/")) {
        value /= factor();
      } else if (take("%")) {
        // The result takes the sign of the left side: -7 % 3 is -1.
        value = std::fmod(value, factor());
      } else {
        return value;
      }
    }
  }

  double factor() {
    if (take("-")) {
      return -factor();
    }
    // Tried before names, or floor would be looked up as a variable. The bracket must follow it
    // directly.
    if (take("floor(")) {
      return std::floor(bracketed());
    }
    if (take("(")) {
      return bracketed();
    }
    require(!rest_.empty());
    return std::isalpha(static_cast<unsigned char>(rest_.front())) != 0 ? variable_(name()) : number();
  }

  double bracketed() {
    const double value = sum();
    require(take(")"));
    return value;
  }

  std::string_view name() {
    std::size_t length = 0;
    while (length < rest_.size() && std::isalnum(static_cast<unsigned char>(rest_[length])) != 0) {
      ++length;
    }
    const std::string_view word = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return word;
  }

  double number() {
    double value = 0;
    const auto [end, error] = std::from_chars(rest_.begin(), rest_.end(), value);
    require(error == std::errc{});
    rest_ = {end, rest_.end()};
    return value;
  }

  bool take(std::string_view token) {
    // Spaces go even when the token is not there, so number() and name() start on a character that
    // counts, and trailing spaces do not upset whole().
    while (rest_.starts_with(' ')) {
      rest_.remove_prefix(1);
    }
    const bool found = rest_.starts_with(token);
    rest_.remove_prefix(found ? token.size() : 0);
    return found;
  }

  void require(bool sound) const {
    if (!sound) {
      throw AssetError(fmt::format("bad formula \"{}\"", formula_));
    }
  }

  std::string_view formula_;
  std::string_view rest_;
  const std::function<double(std::string_view)>& variable_;
};

}  // namespace

double evaluateFormula(std::string_view formula, const std::function<double(std::string_view)>& variable) {
  return Parser(formula, variable).whole();
}

}  // namespace traybien
