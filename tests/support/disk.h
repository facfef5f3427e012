#pragma once

#include <sys/resource.h>

#include <cstdint>
#include <filesystem>

namespace traybien {

/// How often this process has waited for the disk so far.
int syncCount();

/// While it lives, no file takes another byte.
class FullDisk {
public:
  FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk();

private:
  void (*handler_)(int);
  rlimit before_{};
};

/// While it lives, the next so many reads that take in one byte of a file end in an I/O error.
class BadSector {
public:
  BadSector(const std::filesystem::path& file, std::int64_t byte, int failures);
  BadSector(const BadSector&) = delete;
  BadSector& operator=(const BadSector&) = delete;
  ~BadSector();
};

}  // namespace traybien
