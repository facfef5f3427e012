#pragma once

#include <functional>

#include "shell/board.h"
#include "shell/progress.h"

namespace traybien {

/// The prize: rates a finished day on its open board. A pass stores the day and its stars, banks the score
/// and offers `nextDay`. Returns what was banked, which is what a replay takes back.
Coins premiu(int ziua, Coins score, Board& board, Progress& progress, std::function<void()> nextDay);

}  // namespace traybien
