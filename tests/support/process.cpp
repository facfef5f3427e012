/*
 * Runs a child process over a socket pair that is both its standard input and output, while
 * standard error goes to a file. The constructor forks, writeLine() and readLine() exchange lines,
 * and wait() ends the input and collects the status once, after which signal() does nothing. run()
 * chains these steps for a single command.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <system_error>
#include <thread>

namespace traybien {
namespace {

constexpr std::chrono::seconds patience{45};

template <typename Result>
Result checked(Result result, const char* what) {
  if (result < 0) {
    throw std::system_error(errno, std::generic_category(), what);
  }
  return result;
}

void execute(Command command) {
  std::vector<char*> arguments;
  for (std::string& word : command) {
    arguments.push_back(word.data());
  }
  arguments.push_back(nullptr);
  checked(execvp(arguments[0], arguments.data()), arguments[0]);
}

/// An exception must not carry the child back into the test that made it.
[[noreturn]] void liveAsChild(const std::function<void()>& body) noexcept {
  body();
  // Unlike exit(), this skips the exit handlers and stdio buffers copied from the parent, so a
  // body must flush its own output.
  _exit(0);
}

}  // namespace

bool eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

Process::Process(const Command& command) : Process([&command] { execute(command); }) {}

Process::Process(const std::function<void()>& body) {
  // A socket rather than pipes: it has a time-out, and writing to a dead child raises no signal.
  std::array<int, 2> ends{};
  checked(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()), "socketpair");
  id_ = checked(fork(), "fork");
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(ends[1], STDIN_FILENO);
    dup2(ends[1], STDOUT_FILENO);
    dup2(creat((folder_.path() / "errors").c_str(), S_IRUSR | S_IWUSR), STDERR_FILENO);
    liveAsChild(body);
  }
  // While the parent held this end open, readLine() would never see the end of the child's output.
  close(ends[1]);
  channel_ = ends[0];
  const timeval timeOut{patience.count(), 0};
  setsockopt(channel_, SOL_SOCKET, SO_RCVTIMEO, &timeOut, sizeof timeOut);
}

Process::~Process() {
  signal(SIGTERM);
  wait();
  close(channel_);
}

void Process::writeLine(const std::string& line) const {
  checked(send(channel_, (line + '\n').data(), line.size() + 1, MSG_NOSIGNAL), "writing to a child");
}

std::optional<std::string> Process::readLine() const {
  std::string line;
  // A last line without a newline still counts: "ab" and then the end gives "ab", and the next
  // call gives nothing. On a time-out read() is negative, so checked() throws.
  for (char letter = 0; checked(read(channel_, &letter, 1), "reading from a child") == 1; line += letter) {
    if (letter == '\n') {
      return line;
    }
  }
  return line.empty() ? std::nullopt : std::optional(line);
}

std::vector<std::string> Process::errors() const {
  std::vector<std::string> lines;
  std::ifstream file(folder_.path() / "errors");
  for (std::string line; std::getline(file, line);) {
    lines.push_back(line);
  }
  return lines;
}

void Process::signal(int number) const {
  // Once the child is reaped, its id may pass to another process, which must not get the signal.
  if (!status_) {
    kill(id_, number);
  }
}

int Process::wait() {
  if (!status_) {
    // Only the writing half closes, so a child that reads to the end of its input can finish while
    // its output stays readable.
    shutdown(channel_, SHUT_WR);
    int status = 0;
    if (!eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; })) {
      signal(SIGKILL);
      waitpid(id_, &status, 0);
    }
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return *status_;
}

Outcome run(const Command& command) {
  Process process(command);
  std::string output;
  while (const auto line = process.readLine()) {
    output += *line + '\n';
  }
  // Braces evaluate from left to right, so errors() reads the file after the child has ended.
  return {process.wait(), output, process.errors()};
}

}  // namespace traybien
