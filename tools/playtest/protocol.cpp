/*
 * Turns each line of text into a call on the driver, and the result into one line of JSON. The
 * words are matched by command name and number of arguments, and numbers are checked before the
 * driver is called. A bad command throws, and converse makes the exception its answer, so the
 * session goes on.
 */
#include "playtest/protocol.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

namespace traybien {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

template <typename Number>
Number numberIn(const std::string& word, Number least, Number most) {
  Number value{};
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  // The whole word must be used up, so 12px fails, as does 1.5 where a whole number is wanted. The
  // range test is negated so that nan, which from_chars accepts, fails too.
  if (error != std::errc{} || stop != end || !(value >= least && value <= most)) {
    throw std::runtime_error("bad number: " + word);
  }
  return value;
}

// Needs three words; answer checks the count before calling this.
Point pointIn(const Words& words) { return {numberIn(words[1], -1e9, 1e9), numberIn(words[2], -1e9, 1e9)}; }

/// Whole numbers are written without a fraction.
Json plain(double value) { return value == std::round(value) ? Json(std::llround(value)) : Json(value); }

Json describe(const Clip* clip) {
  // A clip that isn't found is answered with null, not with an error.
  if (clip == nullptr) {
    return nullptr;
  }
  const Box box = clip->bounds();
  return {{"shown", clip->shown()},
          {"frame", clip->frame()},
          {"x", plain(clip->position().x)},
          {"y", plain(clip->position().y)},
          {"scale", plain(clip->scale())},
          {"text", clip->text()},
          {"box", {plain(box.left), plain(box.top), plain(box.right), plain(box.bottom)}}};
}

Json answer(Driver& driver, const Words& words) {
  const auto is = [&words](std::string_view command, std::size_t arguments) {
    // The command itself is a word: down 10 20 has three words and two arguments. The size is
    // tested first, so words[0] isn't read on an empty line.
    return words.size() == arguments + 1 && words[0] == command;
  };
  if (is("screen", 0)) {
    return {{"label", driver.screen()}};
  }
  if (is("find", 1)) {
    return describe(driver.find(words[1]));
  }
  if (is("events", 0)) {
    const Driver::Events events = driver.events();
    return {{"sounds", events.sounds}, {"log", events.log}, {"opened", events.opened}};
  }

  if (is("tick", 1)) {
    driver.tick(numberIn(words[1], 0, std::numeric_limits<int>::max()));
  } else if (is("down", 2)) {
    driver.down(pointIn(words));
  } else if (is("move", 2)) {
    driver.move(pointIn(words));
  } else if (is("up", 2)) {
    driver.up(pointIn(words));
  } else if (is("focus", 1)) {
    driver.focus(numberIn(words[1], 0, 1) == 1);
  } else if (is("shot", 1) || is("shot", 2)) {
    driver.shot(words[1], words.size() == 3 ? numberIn(words[2], 0.05, 8.0) : 1);
  } else {
    throw std::runtime_error("unknown command, or the wrong number of arguments");
  }
  // Commands that only act are answered with an empty object, so each line still gets its reply.
  return Json::object();
}

}  // namespace

void converse(Driver& driver, std::istream& commands, std::ostream& answers, std::ostream& errors) {
  for (std::string line; std::getline(commands, line);) {
    std::istringstream stream(line);
    Json reply;
    try {
      reply = answer(driver, Words(std::istream_iterator<std::string>(stream), {}));
    } catch (const std::exception& error) {
      reply = {{"error", error.what()}};
    }
    // Fetched after a failed command too, so its warnings come out before its answer and not with
    // the next one.
    for (const std::string& warning : driver.warnings()) {
      errors << warning << '\n';
    }
    // Invalid UTF-8 is replaced, because dump would otherwise throw, outside the try above. The
    // flush lets a program on the other end of a pipe wait for each answer.
    answers << reply.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
  }
}

}  // namespace traybien
