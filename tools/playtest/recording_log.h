/*
 * Keeps debug lines and warnings in two separate lists, in order, for their owner to read and
 * empty.
 */
#pragma once

#include <string>
#include <vector>

#include "runtime/log.h"

namespace traybien {

struct RecordingLog final : Log {
  void debug(std::string_view line) override { lines.emplace_back(line); }
  void warn(std::string_view line) override { warnings.emplace_back(line); }

  std::vector<std::string> lines;
  std::vector<std::string> warnings;
};

}  // namespace traybien
