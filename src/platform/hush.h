#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace traybien {

/// Discards standard error while it lives. ALSA prints a screenful there when it finds no sound card, and
/// Wayland complains when it finds no session, which would bury the game's own lines.
class Hush {
public:
  Hush() : original_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  Hush(const Hush&) = delete;
  Hush& operator=(const Hush&) = delete;
  ~Hush() {
    dup2(original_, STDERR_FILENO);
    close(original_);
  }

private:
  int original_;
};

}  // namespace traybien
