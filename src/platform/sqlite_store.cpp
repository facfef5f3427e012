/*
 * Serves numbers from memory and carries the changes to a SQLite file in batches. Setting a value
 * records it in values_ and pending_; write sends pending_ in one transaction and empties it only
 * on success, so a failed write stays owed. A failure closes the file, and the next write that
 * owes something reopens it. By the time anything is written, unseen_ is known, and its keys are
 * held back.
 */
#include "platform/sqlite_store.h"

#include <fmt/core.h>

#include <utility>

namespace traybien {

SqliteStore::SqliteStore(std::filesystem::path file, Log& log) : path_(std::move(file)), log_(log) {
  std::optional<SaveFile::Entries> saved;
  try {
    open();
    saved = file_->read();
  } catch (const std::runtime_error& error) {
    fail(error);
    saved = SaveFile::peek(path_);
  }
  if (saved) {
    values_ = std::move(*saved);
    unseen_.emplace();
  }
}

SqliteStore::~SqliteStore() {
  catchUp();  // the last chance
  if (file_) {
    file_->tidyOnClose();
  }
}

std::optional<double> SqliteStore::get(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void SqliteStore::set(std::string_view key, double value) {
  // A key not yet stored differs from any value, so even a first 0 is recorded.
  if (get(key) != value) {
    values_[std::string(key)] = value;
    pending_[std::string(key)] = value;
  }
}

void SqliteStore::catchUp() {
  if (!file_) {
    flush();
  }
}

void SqliteStore::write(SaveFile::Sync sync) {
  try {
    // Nothing is owed, but earlier commits may not have reached the disk yet.
    if (pending_.empty() && !clearPending_) {
      if (file_ && sync == SaveFile::Sync::now) {
        file_->sync();
      }
      return;
    }
    if (!file_) {
      reopen();
      sync = SaveFile::Sync::now;  // what is owed may be a day's earnings
    }
    // If the file held 900 under a key before the game could read it, a pending 5 is dropped and
    // the 900 stays.
    std::erase_if(pending_, [this](const auto& entry) { return unseen_->contains(entry.first); });
    file_->write(pending_, clearPending_, sync);
    pending_.clear();
    clearPending_ = false;
  } catch (const std::runtime_error& error) {
    fail(error);
  }
}

void SqliteStore::clear() {
  values_.clear();
  pending_.clear();
  unseen_.emplace();
  clearPending_ = true;
  flush();
}

void SqliteStore::open() {
  try {
    file_.emplace(path_);
  } catch (const SaveFile::Damaged& damage) {
    const std::filesystem::path aside = SaveFile::setAside(path_);
    log_.warn(fmt::format("{} is damaged ({}) and was set aside as {}", path_.string(), damage.what(),
                          aside.filename().string()));
    file_.emplace(path_);
  }
}

void SqliteStore::reopen() {
  open();
  const SaveFile::Entries saved = file_->read();
  // Only the first reading counts. Later the file also holds this run's own keys, which would then
  // be barred from updates.
  if (!unseen_) {
    unseen_ = saved;
  }
  // The file may be a new one, if the old one was damaged or removed during play.
  for (const auto& entry : values_) {
    if (!saved.contains(entry.first)) {
      pending_.insert(entry);
    }
  }
}

void SqliteStore::fail(const std::exception& error) {
  file_.reset();
  if (!std::exchange(warned_, true)) {
    // It names the folder, so that a full disk is the same line from every store.
    log_.warn(fmt::format("cannot save in {} ({}); play goes on from memory", path_.parent_path().string(),
                          error.what()));
  }
}

}  // namespace traybien
