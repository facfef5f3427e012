#pragma once

#include <iosfwd>

#include "playtest/driver.h"

namespace traybien {

/// Carries out one command a line and answers each with one line of JSON (docs/playtest.md), until the
/// commands end. The game's warnings go to `errors`.
void converse(Driver& driver, std::istream& commands, std::ostream& answers, std::ostream& errors);

}  // namespace traybien
