#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace SQLite {
class Database;
}

namespace traybien {

/// A connection to one store's SQLite file. It never waits for a lock; whatever fails throws
/// std::runtime_error.
class SaveFile {
public:
  using Entries = std::map<std::string, double, std::less<>>;

  /// Whether a write waits until it is on the disk.
  enum class Sync { later, now };

  /// The file could be read, and is not a sound store.
  struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  /// Opens the file, or makes it and its folder. A damaged one is left exactly as it was found.
  explicit SaveFile(const std::filesystem::path& file);
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;
  ~SaveFile();

  /// The rows that hold a number.
  Entries read() const;
  /// One transaction.
  void write(const Entries& changes, bool eraseFirst, Sync sync);
  /// Waits until the earlier writes are on the disk.
  void sync();
  /// Has closing fold the write-ahead log into the file. Only for a file that is in good order.
  void tidyOnClose();

  /// Reads a file that cannot be opened, because it is locked or nothing can be written beside it.
  static std::optional<Entries> peek(const std::filesystem::path& file);
  /// Renames a closed file and its companions to a name not yet taken, which it returns.
  static std::filesystem::path setAside(const std::filesystem::path& file);

private:
  std::unique_ptr<SQLite::Database> database_;
  bool synced_ = true;
};

}  // namespace traybien
