// Checks that the store keeps values across sessions, commits per frame, and recovers from a
// damaged or unusable file without losing it.
#include "platform/storage/key_value_store.hpp"

#include <gtest/gtest.h>

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/storage/data_dir.hpp"
#include "tests/storage/storage_test_support.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;

class KeyValueStoreTest : public ::testing::Test {
 protected:
  fs::path store_path() const { return folder_.path() / k_store_file_name; }

  test::TempDir folder_;
  test::LogTap log_;
};

TEST_F(KeyValueStoreTest, ValuesSurviveReopening) {
  // Nested folders that do not exist yet, as on a first start.
  const fs::path file = folder_.path() / "a" / "b" / k_store_file_name;
  const std::string hostile = "it's \"quoted\"'); DROP TABLE entries; --\n\xC3\xA9";
  {
    auto store = KeyValueStore::open(file);
    ASSERT_TRUE(store->persistent());
    store->set_int("best_lap_ms", 61234);
    store->set_int("negative", INT_MIN);
    store->set_string("rider", "Ana");
    store->set_string(hostile, hostile);
    store->set_string("empty_text", "");
    store->set_int(std::string_view{}, 5);  // empty key, null data pointer
    store->set_int("changed_kind", 1);
    store->set_string("changed_kind", "now text");
    store->set_int("overwritten", 1);
    store->set_int("overwritten", 2);
    store->end_frame();
    store->set_int("written_last_frame", 9);  // committed by the destructor
  }
  auto store = KeyValueStore::open(file);
  ASSERT_TRUE(store->persistent());
  EXPECT_FALSE(store->moved_aside());

  EXPECT_EQ(store->get_int("best_lap_ms"), 61234);
  EXPECT_EQ(store->get_int("negative"), INT_MIN);
  EXPECT_EQ(store->get_string("rider"), "Ana");
  EXPECT_EQ(store->get_string(hostile), hostile);
  EXPECT_EQ(store->get_string("empty_text", "default"), "");
  EXPECT_EQ(store->get_int(""), 5);
  EXPECT_EQ(store->get_int("overwritten"), 2);
  EXPECT_EQ(store->get_int("written_last_frame"), 9);

  EXPECT_TRUE(store->has_key("best_lap_ms"));
  EXPECT_TRUE(store->has_key("rider"));
  EXPECT_FALSE(store->has_key("missing"));
  EXPECT_FALSE(store->has_key("Rider"));  // keys are case-sensitive

  EXPECT_EQ(store->get_int("missing", 3), 3);
  EXPECT_EQ(store->get_string("missing", "dflt"), "dflt");
  EXPECT_EQ(log_.count_at_least(log::Level::Warning), 0);

  // The wrong kind reads like a missing key, with one warning per key however often it is read.
  EXPECT_EQ(store->get_int("rider", -4), -4);
  EXPECT_EQ(store->get_int("rider", -4), -4);
  EXPECT_FALSE(store->has_int("rider"));
  EXPECT_TRUE(store->has_string("rider"));
  EXPECT_EQ(store->get_string("best_lap_ms", "none"), "none");
  EXPECT_EQ(store->get_int("changed_kind", 7), 7);
  EXPECT_EQ(store->get_string("changed_kind"), "now text");
  EXPECT_EQ(log_.count_at_least(log::Level::Warning), 3);
  EXPECT_TRUE(log_.contains("'rider' does not hold a number"));
}

TEST_F(KeyValueStoreTest, WritesAreVisibleAtOnceAndDurableAtEndOfFrame) {
  auto game = KeyValueStore::open(store_path());
  // A second connection sees only what has been committed to the file.
  auto observer = KeyValueStore::open(store_path());
  ASSERT_TRUE(game->persistent());
  ASSERT_TRUE(observer->persistent());

  game->set_int("coins", 10);
  game->set_string("track", "quarry");
  EXPECT_EQ(game->get_int("coins"), 10);
  EXPECT_EQ(game->get_string("track"), "quarry");
  EXPECT_TRUE(game->has_key("coins"));
  EXPECT_FALSE(observer->has_key("coins"));

  game->end_frame();
  EXPECT_EQ(observer->get_int("coins"), 10);
  EXPECT_EQ(observer->get_string("track"), "quarry");

  game->set_int("coins", 11);
  EXPECT_EQ(observer->get_int("coins"), 10);
  game->flush();
  EXPECT_EQ(observer->get_int("coins"), 11);

  game->end_frame();  // nothing pending: must be harmless
  EXPECT_EQ(log_.count_at_least(log::Level::Warning), 0);
}

// A payout reported after its change is a success only when the change ran and its frame was
// committed: after a change dropped because another process holds the file, it is "not saved".
TEST_F(KeyValueStoreTest, AnEventAfterADroppedChangeIsReportedAsNotSaved) {
  auto game = KeyValueStore::open(store_path());
  auto other = KeyValueStore::open(store_path());
  game->set_change_wait(std::chrono::milliseconds(0));
  ASSERT_TRUE(other->change([&] { other->set_int("other", 1); }));
  EXPECT_FALSE(game->change([&] { game->set_int("coins", 500); }));
  game->event_when_saved("coins paid: 500");
  game->end_frame();
  EXPECT_TRUE(log_.contains("coins paid: 500 (not saved)"));

  other->end_frame();  // the lock is free again: the next frame's change is saved
  EXPECT_TRUE(game->change([&] { game->set_int("coins", 500); }));
  game->event_when_saved("coins paid: 501");
  game->end_frame();
  EXPECT_TRUE(log_.contains("coins paid: 501"));
  EXPECT_FALSE(log_.contains("coins paid: 501 (not saved)"));
  EXPECT_EQ(other->get_int("coins"), 500);
}

TEST_F(KeyValueStoreTest, DamagedFileIsMovedAsideAndReplaced) {
  struct Case {
    const char* name;
    bool valid_header;  // damage past the header, so SQLite opens it and the check must catch it
  };
  const Case cases[] = {{"garbage file", false}, {"overwritten table page", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir folder;
    const fs::path file = folder.path() / k_store_file_name;
    std::string damaged;
    if (c.valid_header) {
      {
        auto store = KeyValueStore::open(file);
        for (int i = 0; i < 50; ++i) store->set_int("key" + std::to_string(i), i);
      }
      test::fold_journal(file);
      damaged = test::read_file(file);
      ASSERT_GE(damaged.size(), 8192u);
      for (std::size_t i = 4096; i < 8192; ++i) damaged[i] = static_cast<char>(0xA5 ^ i);
    } else {
      damaged = "this is not a database, just some bytes \x01\x02\x03";
      damaged.append(3000, '\x7f');
    }
    test::write_file(file, damaged);
    test::LogTap log;

    {
      auto store = KeyValueStore::open(file);
      ASSERT_TRUE(store->moved_aside());
      EXPECT_TRUE(store->persistent());
      const fs::path moved = store->moved_to();
      EXPECT_EQ(moved.parent_path(), file.parent_path());
      EXPECT_EQ(moved.filename().string().rfind("store.db.corrupt-", 0), 0u) << moved;
      EXPECT_EQ(test::read_file(moved), damaged);

      ASSERT_EQ(log.count_at_least(log::Level::Warning), 1);
      const std::string& line = log.lines().back().text;
      EXPECT_NE(line.find(file.string()), std::string::npos) << line;
      EXPECT_NE(line.find(moved.string()), std::string::npos) << line;

      EXPECT_EQ(store->get_int("key1", -1), -1);
      EXPECT_FALSE(store->has_key("key1"));
      store->set_int("after_recovery", 1);
    }
    auto reopened = KeyValueStore::open(file);
    EXPECT_FALSE(reopened->moved_aside());
    EXPECT_EQ(reopened->get_int("after_recovery"), 1);
  }
}

TEST_F(KeyValueStoreTest, RepeatedDamageNeverOverwritesAnEarlierMovedFile) {
  test::write_file(store_path(), std::string(2048, 'x'));
  const fs::path first = KeyValueStore::open(store_path())->moved_to();
  test::fold_journal(store_path());
  test::write_file(store_path(), std::string(2048, 'y'));
  const fs::path second = KeyValueStore::open(store_path())->moved_to();

  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_NE(first, second);
  EXPECT_EQ(test::read_file(first), std::string(2048, 'x'));
  EXPECT_EQ(test::read_file(second), std::string(2048, 'y'));
}

TEST_F(KeyValueStoreTest, LeftoverJournalTravelsWithTheMovedFile) {
  // A crash can leave a WAL holding the damaged file's latest changes; it is part of that file
  // and must be kept with it, not dropped or replayed into the fresh store.
  const fs::path wal = fs::path(store_path().string() + "-wal");
  {
    // Enough data for many pages, all in the main file.
    auto store = KeyValueStore::open(store_path());
    for (int i = 0; i < 300; ++i)
      store->set_string("key" + std::to_string(i), std::string(100, 'v'));
  }
  test::fold_journal(store_path());
  std::string wal_bytes;
  {
    auto store = KeyValueStore::open(store_path());
    store->set_string("old", "from the damaged file");
    store->end_frame();
    wal_bytes = test::read_file(wal);
  }
  ASSERT_FALSE(wal_bytes.empty());
  const std::size_t size = fs::file_size(store_path());
  test::write_file(store_path(), std::string(size, '\x13'));
  test::write_file(wal, wal_bytes);

  auto store = KeyValueStore::open(store_path());
  ASSERT_TRUE(store->moved_aside());
  EXPECT_EQ(test::read_file(store->moved_to().string() + "-wal"), wal_bytes);
  EXPECT_FALSE(store->has_key("old"));
  EXPECT_FALSE(store->has_key("key1"));
}

TEST_F(KeyValueStoreTest, UnusableFolderFallsBackToMemory) {
  // A plain file where the folder should be: no folder can be made there, even as root.
  const fs::path blocker = folder_.path() / "blocker";
  test::write_file(blocker, "not a folder");

  auto store = KeyValueStore::open(blocker / k_store_file_name);
  EXPECT_FALSE(store->persistent());
  EXPECT_FALSE(store->moved_aside());
  EXPECT_GE(log_.count_at_least(log::Level::Error), 1);
  EXPECT_EQ(test::read_file(blocker), "not a folder");

  EXPECT_EQ(store->get_int("volume", 80), 80);
  store->set_int("volume", 30);
  store->set_string("name", "x");
  store->end_frame();
  EXPECT_EQ(store->get_int("volume", 80), 30);
  EXPECT_EQ(store->get_string("name"), "x");
}

TEST_F(KeyValueStoreTest, DatabaseOfSomethingElseIsMovedAsideNotWrittenInto) {
  {
    auto store = KeyValueStore::open(store_path());
    store->set_int("coins", 500);
  }
  test::fold_journal(store_path());
  // The same bytes with the table renamed: a sound SQLite file that belongs to something else.
  std::string bytes = test::read_file(store_path());
  for (std::size_t at = bytes.find("entries"); at != std::string::npos;
       at = bytes.find("entries", at)) {
    bytes.replace(at, 7, "journal");
  }
  test::write_file(store_path(), bytes);

  auto store = KeyValueStore::open(store_path());
  ASSERT_TRUE(store->moved_aside());
  EXPECT_EQ(test::read_file(store->moved_to()), bytes);
  EXPECT_TRUE(log_.contains("something else"));
  EXPECT_FALSE(store->has_key("coins"));
}

// What a child process found when it opened the store, one line of fields.
struct OpenReport {
  bool persistent = true;
  bool moved = true;
  bool works_in_memory = false;
  std::string message;  // the last error line
};

// The unprivileged user the permission cases run as when the tests run as root (root reads and
// writes files whatever their mode says, so the mode bits only bite for another user).
constexpr uid_t k_worker = 65534;

// Opens the store at `file` in a child process, after `prepare` ran there (it may drop
// privileges or limits), so that a fault set up for one case cannot leak into the test process.
OpenReport open_in_child(const fs::path& file, const std::function<void()>& prepare) {
  int report_pipe[2];
  if (pipe(report_pipe) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(report_pipe[0]);
    prepare();
    std::string message;
    log::set_sink([&](log::Level level, std::string_view text) {
      if (level == log::Level::Error) message = text;
    });
    auto store = KeyValueStore::open(file);
    store->set_int("probe", 7);
    store->end_frame();
    const std::string line = std::to_string(store->persistent()) +
                             std::to_string(store->moved_aside()) +
                             std::to_string(store->get_int("probe") == 7) + message;
    (void)!write(report_pipe[1], line.data(), line.size());
    std::_Exit(0);
  }
  close(report_pipe[1]);
  std::string line;
  char buffer[512];
  for (ssize_t n; (n = read(report_pipe[0], buffer, sizeof buffer)) > 0;) line.append(buffer, n);
  close(report_pipe[0]);
  waitpid(pid, nullptr, 0);
  if (line.size() < 3) return {};
  return OpenReport{line[0] == '1', line[1] == '1', line[2] == '1', line.substr(3)};
}

void become_worker() {
  if (geteuid() != 0) return;
  if (setgroups(0, nullptr) != 0 || setgid(k_worker) != 0 || setuid(k_worker) != 0) std::_Exit(3);
}

void own(const fs::path& path, uid_t uid, fs::perms mode) {
  if (geteuid() == 0) {
    ASSERT_EQ(chown(path.c_str(), uid, uid), 0);
  }
  fs::permissions(path, mode);
}

TEST_F(KeyValueStoreTest, SoundFileThatCannotBeUsedNowIsLeftWhereItIsAndPlayGoesOnInMemory) {
  struct Case {
    const char* name;
    // Sets the fault up on the folder and its sound store; false skips the case here.
    std::function<bool(const fs::path& folder, const fs::path& file)> fault;
    std::function<void()> in_child;
  };
  const bool root = geteuid() == 0;
  const uid_t me = root ? k_worker : geteuid();
  const auto worker_folder = [&](const fs::path& folder, const fs::path& file) {
    own(folder, me, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    own(file, me, fs::perms::owner_read | fs::perms::owner_write);
  };
  const Case cases[] = {
      {"read-only file",
       [&](const fs::path& folder, const fs::path& file) {
         worker_folder(folder, file);
         fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
         return true;
       },
       become_worker},
      {"unreadable file",
       [&](const fs::path& folder, const fs::path& file) {
         worker_folder(folder, file);
         fs::permissions(file, fs::perms::none);
         return true;
       },
       become_worker},
      {"file of another owner",
       [&](const fs::path& folder, const fs::path& file) {
         if (!root) return false;
         worker_folder(folder, file);
         own(file, 4242, fs::perms::owner_read | fs::perms::owner_write);
         return true;
       },
       become_worker},
      {"folder without write permission (no room for the side files)",
       [&](const fs::path& folder, const fs::path& file) {
         worker_folder(folder, file);
         own(folder, root ? 0 : me,
             fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec |
                 fs::perms::group_read | fs::perms::group_exec);
         if (!root) fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
         return true;
       },
       become_worker},
      {"a folder where the shared-memory file goes",
       [](const fs::path&, const fs::path& file) {
         return fs::create_directory(file.string() + "-shm");
       },
       [] {}},
      {"full disk: no file may grow", [](const fs::path&, const fs::path&) { return true; },
       [] {
         // Writing past the limit fails as it does on a full disk (the signal would kill).
         signal(SIGXFSZ, SIG_IGN);
         const rlimit none{1, 1};
         setrlimit(RLIMIT_FSIZE, &none);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    fs::permissions(dir.path(), fs::perms::others_exec, fs::perm_options::add);
    const fs::path folder = dir.path() / "data";
    const fs::path file = folder / k_store_file_name;
    {
      auto store = KeyValueStore::open(file);
      store->set_int("coins", 500);
    }
    test::fold_journal(file);
    const std::string bytes = test::read_file(file);
    if (!c.fault(folder, file)) continue;

    const OpenReport report = open_in_child(file, c.in_child);
    EXPECT_FALSE(report.persistent);
    EXPECT_FALSE(report.moved);
    EXPECT_TRUE(report.works_in_memory);
    EXPECT_NE(report.message.find("left as it is"), std::string::npos) << report.message;
    EXPECT_EQ(report.message.find("damaged"), std::string::npos) << report.message;

    fs::permissions(folder, fs::perms::owner_all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    for (const auto& entry : fs::directory_iterator(folder)) {
      EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
          << entry.path();
    }
    EXPECT_EQ(test::read_file(file), bytes);
  }
}

TEST_F(KeyValueStoreTest, InMemoryStoreByChoiceWorksQuietly) {
  auto store = KeyValueStore::open_in_memory();
  EXPECT_FALSE(store->persistent());
  store->set_int("volume", 30);
  EXPECT_EQ(store->get_int("volume", 80), 30);
  store->end_frame();
  EXPECT_EQ(store->get_int("volume", 80), 30);
  EXPECT_TRUE(log_.lines().empty());
}

}  // namespace
}  // namespace pf
