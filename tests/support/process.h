#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace traybien {

using Command = std::vector<std::string>;

/// Asks again and again, in real time, until the answer is yes. False if it is still no after a time that is
/// ample even for a loaded machine.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// A real child process, which does not outlive this object or the test program.
class Process {
public:
  explicit Process(const Command& command);
  /// Runs `body` in a copy of this process.
  explicit Process(const std::function<void()>& body);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  void writeLine(const std::string& line) const;
  /// The next line of its standard output, or nothing once that has ended. Throws if it stays silent.
  std::optional<std::string> readLine() const;
  /// The lines that it has written to standard error so far.
  std::vector<std::string> errors() const;

  void signal(int number) const;
  /// Ends its input and waits for it. As in a shell, death by a signal is 128 and the signal's number.
  int wait();

private:
  TempFolder folder_;
  int channel_ = -1;  ///< its standard input and output
  pid_t id_ = 0;
  std::optional<int> status_;
};

struct Outcome {
  int status = 0;
  std::string output;
  std::vector<std::string> errors;
};

/// Runs a command to its end.
Outcome run(const Command& command);

}  // namespace traybien
