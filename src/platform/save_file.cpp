#include "platform/save_file.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace traybien {
namespace {

namespace fs = std::filesystem;

fs::path withSuffix(fs::path file, std::string_view suffix) { return file += suffix; }

void setCheckpointOnClose(SQLite::Database& database, bool wanted) {
  sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, wanted ? 0 : 1, nullptr);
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
  database_ =
      std::make_unique<SQLite::Database>(place.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  setCheckpointOnClose(*database_, false);
  try {
    checkSoundness(*database_);
  } catch (const SQLite::Exception& error) {
    if (meansDamage(error)) {
      throw Damaged(error.what());
    }
    throw;
  }
  database_->exec(
      "PRAGMA journal_mode = WAL;"
      "PRAGMA synchronous = FULL;"
      "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value REAL)");
}

SaveFile::~SaveFile() = default;

SaveFile::Entries SaveFile::read() const { return entriesOf(*database_); }

void SaveFile::write(const Entries& changes, bool eraseFirst) {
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
}

void SaveFile::tidyOnClose() { setCheckpointOnClose(*database_, true); }

std::optional<SaveFile::Entries> SaveFile::peek(const fs::path& file) {
  try {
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
