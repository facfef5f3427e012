#pragma once

#include <exception>
#include <filesystem>
#include <optional>

#include "platform/save_file.h"
#include "runtime/log.h"
#include "runtime/store.h"

namespace traybien {

/// A store kept in one SQLite file, which is read once, at the start. A damaged file is set aside. Any other
/// failure is reported once, and each later write tries afresh.
///
/// If the file could not be read at all, the game is playing from nothing, and its small total must not
/// replace the real one. So should that file come back, this run only adds the keys that it lacks, unless the
/// player erases the store.
class SqliteStore final : public Store {
public:
  SqliteStore(std::filesystem::path file, Log& log);
  ~SqliteStore() override;

  std::optional<double> get(std::string_view key) const override;
  void set(std::string_view key, double value) override;
  void commit() override { write(SaveFile::Sync::later); }
  void flush() override { write(SaveFile::Sync::now); }
  void catchUp() override;
  void clear() override;

private:
  void write(SaveFile::Sync sync);
  void open();
  void reopen();
  void fail(const std::exception& error);

  std::filesystem::path path_;
  Log& log_;
  std::optional<SaveFile> file_;  ///< closed after a failure
  SaveFile::Entries values_;
  SaveFile::Entries pending_;
  /// What the file holds that the game was never shown; not known until the file has been read.
  std::optional<SaveFile::Entries> unseen_;
  bool clearPending_ = false;
  bool warned_ = false;
};

}  // namespace traybien
