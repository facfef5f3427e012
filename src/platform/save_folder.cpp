#include "platform/save_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace traybien {

SaveFolder::SaveFolder(std::filesystem::path path) : path_(std::move(path)) {
  const std::filesystem::path folder = path_.empty() ? "." : path_;
  std::error_code ignored;  // the stores report a folder that cannot be made
  create_directories(folder, ignored);
  // The lock is on the folder itself, so it leaves nothing behind. A started browser must not inherit it.
  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    throw std::runtime_error("the game is already running on the saves in " + folder.string());
  }
}

SaveFolder::~SaveFolder() {
  if (descriptor_ >= 0) {
    close(descriptor_);
  }
}

}  // namespace traybien
