#include "platform/save_file.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <system_error>

namespace traybien {
namespace {

namespace fs = std::filesystem;

fs::path withSuffix(fs::path file, std::string_view suffix) { return file += suffix; }

void setCheckpointOnClose(SQLite::Database& database, bool wanted) {
  sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, wanted ? 0 : 1, nullptr);
}

/// SQLite would take a file cut to a byte or less for a new one, and delete its log unread.
void checkLength(const fs::path& file) {
  const auto sizeOf = [](const fs::path& one) { return fs::exists(one) ? fs::file_size(one) : 0; };
  const auto size = sizeOf(file);
  if (size == 1 || (size == 0 && sizeOf(withSuffix(file, "-wal")) > 0)) {
    throw SaveFile::Damaged("cut short");
  }
}

/// Throws unless every byte of a file, if there is one, can be read.
void readThrough(const fs::path& file) {
  if (!fs::exists(file)) {
    return;
  }
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  std::array<char, 4096> page{};
  ssize_t count = descriptor < 0 ? -1 : 1;
  for (off64_t done = 0; count > 0; done += count) {
    count = pread64(descriptor, page.data(), page.size(), done);
  }
  const int error = errno;
  if (descriptor >= 0) {
    close(descriptor);
  }
  if (count < 0) {
    throw std::system_error(error, std::generic_category(), "cannot read " + file.filename().string());
  }
}

void checkSoundness(SQLite::Database& database) {
  if (database.execAndGet("PRAGMA integrity_check(1)").getString() != "ok") {
    throw SaveFile::Damaged("corrupt pages");
  }
  const std::string columns =
      database
          .execAndGet(
              "SELECT group_concat(name || ' ' || type || ' ' || pk) FROM pragma_table_info('entries')")
          .getString();
  if (!columns.empty() && columns != "key TEXT 1,value REAL 0") {
    throw SaveFile::Damaged("a table of another shape");
  }
}

/// The checking statements are fixed, so even a plain SQL error is the file's fault.
bool meansDamage(const SQLite::Exception& error) {
  const int code = error.getErrorCode();
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
}

std::unique_ptr<SQLite::Database> openChecked(const fs::path& file) {
  checkLength(file);
  auto database =
      std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  setCheckpointOnClose(*database, false);
  try {
    checkSoundness(*database);
  } catch (const SQLite::Exception& error) {
    if (meansDamage(error)) {
      throw SaveFile::Damaged(error.what());
    }
    throw;
  }
  return database;
}

SaveFile::Entries entriesOf(const SQLite::Database& database) {
  SaveFile::Entries entries;
  SQLite::Statement rows(database, "SELECT key, value FROM entries WHERE typeof(value) = 'real'");
  while (rows.executeStep()) {
    if (const double value = rows.getColumn(1).getDouble(); std::isfinite(value)) {
      entries.emplace(rows.getColumn(0).getString(), value);
    }
  }
  return entries;
}

std::string uriOf(const fs::path& file) {
  std::string uri = "file:";
  for (const char letter : fs::absolute(file).string()) {
    uri += fmt::format("%{:02x}", static_cast<unsigned char>(letter));
  }
  return uri;
}

}  // namespace

SaveFile::SaveFile(const fs::path& file) {
  const fs::path place = fs::absolute(file);
  fs::create_directories(place.parent_path());
  try {
    database_ = openChecked(place);
  } catch (const Damaged&) {
    // SQLite reports a failed read as corruption too, so only a second look at a readable file counts.
    readThrough(place);
    readThrough(withSuffix(place, "-wal"));
    database_ = openChecked(place);
  }
  database_->exec(
      "PRAGMA journal_mode = WAL;"
      "PRAGMA synchronous = FULL;"
      "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value REAL)");
}

SaveFile::~SaveFile() = default;

SaveFile::Entries SaveFile::read() const { return entriesOf(*database_); }

void SaveFile::write(const Entries& changes, bool eraseFirst, Sync sync) {
  // Folding a full log into the file syncs too, so that is left to the writes that wait anyway.
  database_->exec(sync == Sync::now ? "PRAGMA synchronous = FULL; PRAGMA wal_autocheckpoint = 1000"
                                    : "PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0");
  SQLite::Transaction transaction(*database_);
  if (eraseFirst) {
    database_->exec("DELETE FROM entries");
  }
  SQLite::Statement put(*database_,
                        "INSERT INTO entries VALUES(?1, ?2) "
                        "ON CONFLICT(key) DO UPDATE SET value = ?2 WHERE value IS NOT ?2");
  for (const auto& [key, value] : changes) {
    put.bind(1, key);
    put.bind(2, value);
    put.exec();
    put.reset();
  }
  transaction.commit();
  synced_ = sync == Sync::now;
}

void SaveFile::sync() {
  if (!synced_) {
    database_->exec("PRAGMA wal_checkpoint(PASSIVE)");
    synced_ = true;
  }
}

void SaveFile::tidyOnClose() { setCheckpointOnClose(*database_, true); }

std::optional<SaveFile::Entries> SaveFile::peek(const fs::path& file) {
  try {
    checkLength(file);
    // Neither way takes a lock or makes a file. "Immutable" would overlook the commits in a write-ahead log;
    // the other way, with the log's index in private memory, needs that log to exist.
    const char* way = fs::exists(withSuffix(file, "-wal")) ? "?vfs=unix-none" : "?immutable=1";
    SQLite::Database database(uriOf(file) + way, SQLite::OPEN_READONLY | SQLite::OPEN_URI);
    setCheckpointOnClose(database, false);
    database.exec("PRAGMA locking_mode = EXCLUSIVE");
    checkSoundness(database);
    return entriesOf(database);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

fs::path SaveFile::setAside(const fs::path& file) {
  // The file itself goes last: a log left behind without it would be thrown away.
  constexpr std::array suffixes{"-wal", "-shm", "-journal", ""};
  fs::path aside;
  const auto isTaken = [&aside](const char* suffix) { return fs::exists(withSuffix(aside, suffix)); };
  int number = 0;
  do {
    aside = withSuffix(file, fmt::format(".damaged-{}", ++number));
  } while (std::ranges::any_of(suffixes, isTaken));

  for (const char* suffix : suffixes) {
    if (fs::exists(withSuffix(file, suffix))) {
      fs::rename(withSuffix(file, suffix), withSuffix(aside, suffix));
    }
  }
  return aside;
}

}  // namespace traybien
