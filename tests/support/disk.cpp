/*
 * Makes the disk misbehave for tests. Its own fsync, fdatasync and pread64 stand before the C
 * library's, to count syncs and to fail chosen reads, while FullDisk works through the process's
 * file size limit. The state is global, so only one BadSector can be in force at a time.
 */
#include "support/disk.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <string>

namespace traybien {
namespace {

std::atomic<int> syncs = 0;
std::atomic<int> failuresLeft = 0;
std::filesystem::path badFile;
std::int64_t badByte = 0;

bool readFails(int descriptor, std::int64_t from, std::size_t count) {
  // A read from 100 of 50 bytes takes in bytes 100 to 149. The countdown comes last, so only
  // matching reads use up a failure.
  return failuresLeft > 0 && from <= badByte && static_cast<std::size_t>(badByte - from) < count &&
         equivalent(badFile, "/proc/self/fd/" + std::to_string(descriptor)) && failuresLeft-- > 0;
}

}  // namespace

int syncCount() { return syncs; }

// SIGXFSZ would end the process at the first write over the limit. Ignored, it lets the write fail
// with an error instead.
FullDisk::FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
  getrlimit(RLIMIT_FSIZE, &before_);
  // The hard limit stays, or the destructor could not raise the soft one again.
  const rlimit none{0, before_.rlim_max};
  setrlimit(RLIMIT_FSIZE, &none);
}

FullDisk::~FullDisk() {
  setrlimit(RLIMIT_FSIZE, &before_);
  std::signal(SIGXFSZ, handler_);
}

BadSector::BadSector(const std::filesystem::path& file, std::int64_t byte, int failures) {
  badFile = file;
  badByte = byte;
  failuresLeft = failures;
}

BadSector::~BadSector() { failuresLeft = 0; }

}  // namespace traybien

// These take the place of the C library's, for SQLite too.

extern "C" int fsync(int descriptor) {
  ++traybien::syncs;
  // Goes straight to the kernel, since calling fsync here would call this function again.
  return static_cast<int>(syscall(SYS_fsync, descriptor));
}

extern "C" int fdatasync(int descriptor) { return fsync(descriptor); }

extern "C" ssize_t pread64(int descriptor, void* bytes, size_t count, off64_t from) {
  if (traybien::readFails(descriptor, from, count)) {
    errno = EIO;
    return -1;
  }
  return syscall(SYS_pread64, descriptor, bytes, count, from);
}
