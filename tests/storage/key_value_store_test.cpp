// Checks that the store keeps values across sessions, commits per frame, and recovers from a
// damaged or unusable file without losing it.
#include "platform/storage/key_value_store.hpp"

#include <gtest/gtest.h>

#include <climits>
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

  // The wrong kind reads like a missing key.
  EXPECT_EQ(store->get_int("rider", -4), -4);
  EXPECT_EQ(store->get_string("best_lap_ms", "none"), "none");
  EXPECT_EQ(store->get_int("changed_kind", 7), 7);
  EXPECT_EQ(store->get_string("changed_kind"), "now text");
  EXPECT_EQ(store->get_int("missing", 3), 3);
  EXPECT_EQ(store->get_string("missing", "dflt"), "dflt");

  EXPECT_EQ(log_.count_at_least(log::Level::Warning), 0);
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
    // Enough data for many pages, checkpointed into the main file on close.
    auto store = KeyValueStore::open(store_path());
    for (int i = 0; i < 300; ++i)
      store->set_string("key" + std::to_string(i), std::string(100, 'v'));
  }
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
