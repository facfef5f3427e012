/*
 * Puts `SqliteStore` through lost, locked, damaged and unwritable files, and compares what it
 * answers with what a separate connection finds on disk. Changes are kept in memory by `set` and
 * go to the file on `flush`; a flush that fails leaves them waiting for the next one. The tests
 * draw a line between a damaged file, which is set aside under a new name, and one that merely
 * cannot be read or written for now, which must stay where it is.
 */
#include "platform/sqlite_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

#include "playtest/recording_log.h"
#include "support/disk.h"
#include "support/temp_folder.h"

namespace traybien {
namespace {

namespace fs = std::filesystem;

/// While it lives, a folder grants only the given permissions, and they bind root as well.
class Restricted {
public:
  // Permission bits do not stop root, so a test run as root acts as user 65534 for a while; for
  // anybody else `seteuid` changes nothing. The permissions are set first, because afterwards that
  // user would have no right to change them.
  Restricted(fs::path folder, fs::perms permissions) : folder_(std::move(folder)) {
    constexpr uid_t nobody = 65534;
    fs::permissions(folder_, permissions);
    EXPECT_EQ(seteuid(getuid() == 0 ? nobody : getuid()), 0);
  }
  // A copy would give back the rights while the original still relies on the restriction.
  Restricted(const Restricted&) = delete;
  Restricted& operator=(const Restricted&) = delete;
  ~Restricted() {
    // The real user is still root, which allows the way back. It has to come before the
    // permissions are restored.
    EXPECT_EQ(seteuid(getuid()), 0);
    fs::permissions(folder_, fs::perms::owner_all);
  }

private:
  fs::path folder_;
};

// A missing file reads as empty, so a test that cares about the difference must also ask whether
// the file exists.
std::string bytesOf(const fs::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

void save(Store& store, std::string_view key, double value) {
  store.set(key, value);
  store.flush();
}

class SqliteStoreTest : public testing::Test {
protected:
  // The store is closed on return. SQLite then moves its log into the main file, so the bytes of
  // that file alone are the whole database.
  void saveEarlier(std::string_view key, double value) {
    SqliteStore store(file, log);
    save(store, key, value);
  }

  SQLite::Database connect() const { return {file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE}; }

  /// The file's rows, as another program sees them.
  std::string rows() const {
    // The inner query sorts the keys to give a fixed order. An empty table yields an empty string,
    // and numbers print as REAL, such as 5.0.
    return connect()
        .execAndGet("SELECT group_concat(key || '=' || value, ' ') FROM (SELECT * FROM entries ORDER BY key)")
        .getString();
  }

  fs::path beside(const std::string& suffix) const { return file.string() + suffix; }

  TempFolder folder;
  // These characters have a meaning in a URI or an escape, so a name passed on without care would
  // open another file.
  fs::path file = folder.path() / "odd ?#% name.db";
  RecordingLog log;
};

TEST_F(SqliteStoreTest, KeepsWhatWasFlushedAndNothingElse) {
  file = folder.path() / "not" / "yet" / "store.db";
  {
    SqliteStore store(file, log);
    store.set("total", -12.5);
    save(store, "it's", 0);
    // Visible at once through `get`, but never flushed, so closing the store drops it and -12.5
    // comes back.
    store.set("total", 99);
    EXPECT_EQ(store.get("total"), 99);
  }
  SqliteStore store(file, log);
  EXPECT_EQ(store.get("total"), -12.5);
  EXPECT_EQ(store.get("it's"), 0);
  EXPECT_EQ(store.get("other"), std::nullopt);
  EXPECT_EQ(connect().execAndGet("PRAGMA journal_mode").getString(), "wal");

  store.clear();
  EXPECT_EQ(store.get("total"), std::nullopt);
  // `clear` reaches the file without a flush.
  EXPECT_EQ(rows(), "");
  EXPECT_TRUE(log.warnings.empty());
}

TEST_F(SqliteStoreTest, AFlushWithNothingChangedWritesNothing) {
  SqliteStore store(file, log);
  save(store, "total", 5);
  const std::string before = bytesOf(file) + bytesOf(beside("-wal"));
  store.flush();
  save(store, "total", 5);
  // Changed and changed back before the flush, which leaves nothing to write. The log is compared
  // too, since new writes would go there first.
  store.set("total", 6);
  save(store, "total", 5);
  EXPECT_TRUE(bytesOf(file) + bytesOf(beside("-wal")) == before);
}

TEST_F(SqliteStoreTest, RowsThatItDoesNotKnowSurvive) {
  saveEarlier("future", 1);
  // A text and an infinite number are not values the store can return. It must treat them as
  // absent yet leave the rows alone.
  connect().exec("INSERT INTO entries VALUES('word', 'many'), ('huge', 9e999)");
  SqliteStore store(file, log);
  EXPECT_EQ(store.get("word"), std::nullopt);
  EXPECT_EQ(store.get("huge"), std::nullopt);
  // The store has already read 1 for this key. Saving another key must write that key only, or the
  // old 1 would overwrite the 2.
  connect().exec("UPDATE entries SET value = 2 WHERE key = 'future'");
  save(store, "total", 5);
  EXPECT_EQ(rows(), "future=2.0 huge=Inf total=5.0 word=many");
}

TEST_F(SqliteStoreTest, EachDamagedFileIsSetAsideUnchanged) {
  connect().exec("CREATE TABLE entries(key TEXT, value REAL)");
  const std::string otherShape = bytesOf(file);
  fs::remove(file);
  saveEarlier("total", 5);
  const std::string sound = bytesOf(file);
  constexpr std::size_t page = 4096;
  // No database at all, a table of another shape, a file cut 100 bytes into its second page, and
  // files whose second or third page is overwritten.
  const std::vector<std::string> damaged{"not a database", otherShape, sound.substr(0, page + 100),
                                         std::string(sound).replace(page, page, page, 'x'),
                                         std::string(sound).replace(2 * page, page, page, 'x')};

  for (const std::string& bytes : damaged) {
    folder.write(file, bytes);
    SqliteStore store(file, log);
    EXPECT_EQ(store.get("total"), std::nullopt);
    save(store, "fresh", 1);
    EXPECT_EQ(rows(), "fresh=1.0");
  }
  for (std::size_t index = 0; index < damaged.size(); ++index) {
    // Numbers count up from 1 in the order the files were found damaged, so no earlier copy is
    // overwritten.
    EXPECT_TRUE(bytesOf(beside(".damaged-" + std::to_string(index + 1))) == damaged[index]) << index;
  }
  EXPECT_EQ(log.warnings.size(), damaged.size());
}

TEST_F(SqliteStoreTest, TheLogOfADamagedFileGoesWithIt) {
  std::string journal;
  {
    SQLite::Database other = connect();
    other.exec("PRAGMA journal_mode = WAL; CREATE TABLE entries(name)");
    // Copied while the connection is open, because closing it removes the log. It is written back
    // below to lie beside a file whose table has the wrong shape.
    journal = bytesOf(beside("-wal"));
  }
  folder.write(beside("-wal"), journal);
  const SqliteStore store(file, log);
  EXPECT_TRUE(bytesOf(beside(".damaged-1-wal")) == journal);
}

TEST_F(SqliteStoreTest, AFileCutToNothingIsSetAsideWithItsLog) {
  int number = 0;
  // SQLite would take an empty file for a new database and discard the log, so an empty file with
  // a log beside it must count as damaged.
  for (const char* stump : {"", "S"}) {
    folder.write(file, stump);
    folder.write(beside("-wal"), "the last days");
    EXPECT_FALSE(SaveFile::peek(file));
    const SqliteStore store(file, log);
    const std::string aside = ".damaged-" + std::to_string(++number);
    // The existence check is needed for the empty stump, as `bytesOf` returns the same for a
    // missing file.
    EXPECT_TRUE(fs::exists(beside(aside)) && bytesOf(beside(aside)) == stump);
    EXPECT_EQ(bytesOf(beside(aside + "-wal")), "the last days");
  }
  EXPECT_EQ(log.warnings.size(), 2U);
}

TEST_F(SqliteStoreTest, AReadErrorIsNoDamage) {
  saveEarlier("total", 500);
  // One position in each of the first three pages of 4096 bytes.
  for (const int byte : {200, 4096, 8192}) {
    for (const int failures : {1, 2, 1000}) {
      SCOPED_TRACE(testing::Message() << failures << " failures at " << byte);
      {
        const BadSector bad(file, byte, failures);
        const SqliteStore store(file, log);
        // A single failure must be overcome by trying again. After more of them the store may come
        // up empty, but the file must neither be moved nor changed.
        EXPECT_TRUE(failures > 1 || store.get("total") == 500) << "one error does not even hide the saves";
      }
      ASSERT_FALSE(fs::exists(beside(".damaged-1")));
      EXPECT_EQ(rows(), "total=500.0");
    }
  }
}

TEST_F(SqliteStoreTest, ALockedFileIsReadNowAndWrittenLater) {
  // Three degrees of lock: one that bars only writers, one held exclusively by a connection in WAL
  // mode, and one on a file with a rollback journal. The last two shut out ordinary readers as
  // well.
  for (const char* lock : {"BEGIN IMMEDIATE", "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE",
                           "PRAGMA journal_mode = DELETE; BEGIN EXCLUSIVE"}) {
    SCOPED_TRACE(lock);
    saveEarlier("total", 1);
    log.warnings.clear();
    std::optional other = connect();
    // The update is committed before the lock is taken, so 500 is what the store has to read.
    other->exec(std::string("UPDATE entries SET value = 500;") + lock);

    SqliteStore store(file, log);
    EXPECT_EQ(store.get("total"), 500);
    save(store, "total", 535);
    store.flush();
    other.reset();
    // The lock is gone, but the change waits for the next flush. Two failed flushes have given one
    // warning, not two.
    EXPECT_EQ(rows(), "total=500.0");
    store.flush();
    EXPECT_EQ(rows(), "total=535.0");
    EXPECT_EQ(log.warnings.size(), 1U);
    EXPECT_FALSE(fs::exists(beside(".damaged-1")));
  }
}

TEST_F(SqliteStoreTest, OnAFullDiskChangesAndAClearWait) {
  SqliteStore store(file, log);
  save(store, "old", 1);
  {
    const FullDisk full;
    // The clear fails as well and has to be remembered together with the two later values; the one
    // flush below then replaces the old row with both.
    store.clear();
    save(store, "first", 2);
    save(store, "second", 3);
  }
  EXPECT_EQ(store.get("old"), std::nullopt);
  EXPECT_EQ(store.get("first"), 2);
  EXPECT_EQ(rows(), "old=1.0");
  store.flush();
  EXPECT_EQ(rows(), "first=2.0 second=3.0");
  EXPECT_EQ(log.warnings.size(), 1U);
}

TEST_F(SqliteStoreTest, AFolderThatCannotBeMadeIsTriedAgain) {
  // A plain file stands where the folder belongs, so the first save fails. After its removal the
  // next save must create the folder and write the earlier value too.
  const fs::path obstacle = folder.write("saves", "a file in the folder's place");
  file = obstacle / "store.db";
  SqliteStore store(file, log);
  save(store, "total", 5);
  fs::remove(obstacle);
  save(store, "day", 2);
  EXPECT_EQ(rows(), "day=2.0 total=5.0");
  EXPECT_EQ(log.warnings.size(), 1U);
}

TEST_F(SqliteStoreTest, AReadOnlyFolderStillLoadsAndTheEndIsALastChanceToSave) {
  saveEarlier("total", 500);
  // A test started by root reads the file as another user inside the restriction, and needs this
  // right to do so.
  fs::permissions(file, fs::perms::others_read, fs::perm_options::add);
  std::optional<SqliteStore> store;
  {
    const Restricted readOnly(folder.path(), fs::perms{0555});
    store.emplace(file, log);
    EXPECT_EQ(store->get("total"), 500);
    save(*store, "total", 535);
  }
  EXPECT_EQ(rows(), "total=500.0");
  // The destructor tries once more to write what a flush could not. Values that were never flushed
  // are not covered by this.
  store.reset();
  EXPECT_EQ(rows(), "total=535.0");
}

TEST_F(SqliteStoreTest, ProgressThatCouldNotBeReadYieldsOnlyToAClear) {
  saveEarlier("total", 500);
  std::optional<SqliteStore> store;
  {
    const Restricted unreadable(folder.path(), fs::perms::none);
    store.emplace(file, log);
  }
  EXPECT_EQ(store->get("total"), std::nullopt);
  store->set("day", 1);
  save(*store, "total", 35);
  store->set("day", 2);
  save(*store, "total", 70);
  EXPECT_EQ(store->get("total"), 70);
  // The file's total was never read, so 70 must not replace the 500, although `get` returns 70. No
  // row for "day" stood in the way, so that key is written and may be updated.
  EXPECT_EQ(rows(), "day=2.0 total=500.0");

  // An explicit clear gives up the unread progress, and from then on "total" can be written.
  store->clear();
  save(*store, "total", 0);
  EXPECT_EQ(rows(), "total=0.0");
}

}  // namespace
}  // namespace traybien
