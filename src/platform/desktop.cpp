/*
 * Ties the game to the desktop through a few system calls: an opener process for web addresses,
 * the C library's local time, and standard error for lines. The browser reports refusals and
 * failures through the log it was given, and both log methods share one print(), which makes a
 * line printable and flushes it.
 */
#include "platform/desktop.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <system_error>
#include <thread>

#include "runtime/network.h"

namespace traybien {
namespace {

/// Spells out the ASCII controls, and the second set of them that UTF-8 writes as C2 80 to C2 9F.
std::string harmless(std::string_view line) {
  std::string shown;
  for (const char letter : line) {
    const auto code = static_cast<unsigned char>(letter);
    // Looks back at what was already copied: for C2 9B the C2 is taken off again, and \x9b stands
    // for the pair. After another byte, 9B is part of an ordinary letter and stays.
    const bool ofSecondSet = code >= 0x80 && code < 0xa0 && shown.ends_with('\xc2');
    if (ofSecondSet) {
      shown.pop_back();
    }
    shown += ofSecondSet || code < ' ' || code == 0x7f ? fmt::format("\\x{:02x}", code) : std::string{letter};
  }
  return shown;
}

void print(std::string_view line) {
  std::fputs((harmless(line) + '\n').c_str(), stderr);
  std::fflush(stderr);
}

}  // namespace

void SystemBrowser::open(const std::string& address) {
  if (!isWebAddress(address)) {
    log_.debug("not opened, as it is no http or https address: " + address);
    return;
  }
  std::string opener = "xdg-open";
  // A copy, since posix_spawnp() wants character pointers that are not const.
  std::string argument = address;
  const std::array<char*, 3> arguments{opener.data(), argument.data(), nullptr};
  pid_t child = 0;
  // The error is the return value; it is not left in errno.
  if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ)) {
    log_.warn(fmt::format("cannot run {}: {}", opener, std::generic_category().message(error)));
    return;
  }
  // The opener may live as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

TimeOfDay SystemClock::now() const {
  const std::time_t time = std::time(nullptr);
  std::tm local{};
  localtime_r(&time, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec};
}

void ConsoleLog::debug(std::string_view line) {
  if (verbose_) {
    print(line);
  }
}

void ConsoleLog::warn(std::string_view line) {
  if (warned_.emplace(line).second) {
    print(fmt::format("traybien: {}", line));
  }
}

}  // namespace traybien
