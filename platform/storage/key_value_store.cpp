// SQLite-backed key-value store: WAL journal with full sync, one write transaction per frame,
// and recovery by renaming an unusable file aside so saved data is never destroyed.
#include "platform/storage/key_value_store.hpp"

#include <sqlite3.h>

#include <array>
#include <chrono>
#include <climits>
#include <cstdint>
#include <ctime>
#include <exception>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/core/log.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;

constexpr int k_kind_int = 1;
constexpr int k_kind_text = 2;

// How long a frame waits for another process's write lock: long enough to ride out its commit or
// checkpoint, short enough not to stall a frame badly. Opening waits longer, once per run, and a
// read-modify-write longer still (5 s, change_wait_): dropping a payout is worse than a stalled
// frame, and only another instance writing frame after frame keeps the lock that long.
constexpr std::chrono::milliseconds k_frame_wait{250};
constexpr std::chrono::milliseconds k_open_wait{2000};
// Retries come often: another instance that writes every frame frees the lock only for moments
// between its commits, which SQLite's own backing-off wait would mostly sleep through.
constexpr std::chrono::microseconds k_retry_every{50};

// SQLite's busy handler; `wait` points at the current budget.
int wait_for_lock(void* wait, int attempts) {
  const auto budget = *static_cast<const std::chrono::milliseconds*>(wait);
  if (attempts * k_retry_every >= budget) return 0;
  std::this_thread::sleep_for(k_retry_every);
  return 1;
}

constexpr const char* k_create_table =
    "CREATE TABLE entries(key TEXT NOT NULL PRIMARY KEY, kind INTEGER NOT NULL, "
    "int_value INTEGER, text_value TEXT) WITHOUT ROWID";

struct ColumnShape {
  const char* name;
  const char* type;
  int not_null;
  int pk;
};
constexpr std::array<ColumnShape, 4> k_columns{{
    {"key", "TEXT", 1, 1},
    {"kind", "INTEGER", 1, 0},
    {"int_value", "INTEGER", 0, 0},
    {"text_value", "TEXT", 0, 0},
}};

// Resets a statement and drops its bindings when a call is done with it, on every path, so the
// next call starts clean and no binding points at a caller's freed buffer.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* stmt) : stmt_(stmt) {}
  ~StatementUse() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* stmt_;
};

// Finalizes on scope exit; sqlite3_finalize(nullptr) is a no-op.
class ScopedStatement {
 public:
  ScopedStatement() = default;
  ~ScopedStatement() { sqlite3_finalize(stmt_); }
  ScopedStatement(const ScopedStatement&) = delete;
  ScopedStatement& operator=(const ScopedStatement&) = delete;
  sqlite3_stmt** out() { return &stmt_; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// string_view::data() may be null for an empty view, and SQLite binds a null pointer as NULL.
int bind_text(sqlite3_stmt* stmt, int index, std::string_view text) {
  if (text.size() > static_cast<std::size_t>(INT_MAX)) return SQLITE_TOOBIG;
  const char* data = text.data() != nullptr ? text.data() : "";
  return sqlite3_bind_text(stmt, index, data, static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string column_text(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  if (text == nullptr) return {};
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
}

std::string describe(sqlite3* db) {
  if (db == nullptr) return "out of memory";
  return std::string(sqlite3_errmsg(db)) + " (code " +
         std::to_string(sqlite3_extended_errcode(db)) + ")";
}

std::string quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

std::string timestamp_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 32> buffer{};
  const std::size_t length = std::strftime(buffer.data(), buffer.size(), "%Y%m%d-%H%M%S", &local);
  return std::string(buffer.data(), length);
}

fs::path with_suffix(const fs::path& path, const char* suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

// SQLite's side files belong to the main file: a stale WAL left next to a fresh database would
// be replayed into it, so they travel with the file they belong to.
constexpr std::array<const char*, 3> k_side_files{"-wal", "-shm", "-journal"};

bool path_exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

fs::path free_corrupt_name(const fs::path& file) {
  const std::string base = file.filename().string() + ".corrupt-" + timestamp_now();
  const auto taken = [](const fs::path& candidate) {
    if (path_exists(candidate)) return true;
    for (const char* side : k_side_files) {
      if (path_exists(with_suffix(candidate, side))) return true;
    }
    return false;
  };
  fs::path candidate = file.parent_path() / base;
  for (int n = 1; taken(candidate); ++n) {
    candidate = file.parent_path() / (base + "-" + std::to_string(n));
  }
  return candidate;
}

// Renames the file and its side files; false (with ec set) if the main file could not move.
bool move_aside(const fs::path& file, const fs::path& target, std::error_code& ec) {
  fs::rename(file, target, ec);
  if (ec) return false;
  for (const char* side : k_side_files) {
    const fs::path from = with_suffix(file, side);
    if (!path_exists(from)) continue;
    std::error_code side_ec;
    fs::rename(from, with_suffix(target, side), side_ec);
    if (side_ec) {
      log::warn("storage: could not move " + quoted(from) + " aside: " + side_ec.message());
    }
  }
  return true;
}

bool run(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

enum class Check { Sound, Damaged, Failed };

// quick_check rather than integrity_check: it catches the damage that matters here (torn or
// overwritten pages) without the index cross-checks that would slow every start-up. Failed means
// the check could not run, which the caller judges by the error.
Check quick_check(sqlite3* db, std::string& why) {
  ScopedStatement stmt;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, stmt.out(), nullptr) != SQLITE_OK) {
    why = "cannot read it: " + describe(db);
    return Check::Failed;
  }
  std::string report;
  int rc;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    if (!report.empty()) report += "; ";
    report += column_text(stmt.get(), 0);
  }
  if (rc != SQLITE_DONE) {
    why = "integrity check failed to run: " + describe(db);
    return Check::Failed;
  }
  if (report != "ok") {
    why = "integrity check found damage: " + report;
    return Check::Damaged;
  }
  return Check::Sound;
}

// Whether the file already holds our table, and whether it holds anything else: a database
// with other tables and no "entries" belongs to something else and is not written into.
bool read_schema(sqlite3* db, bool& has_entries, bool& has_others) {
  ScopedStatement stmt;
  if (sqlite3_prepare_v2(db, "SELECT name = 'entries' FROM sqlite_schema", -1, stmt.out(),
                         nullptr) != SQLITE_OK) {
    return false;
  }
  has_entries = has_others = false;
  int rc;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    (sqlite3_column_int(stmt.get(), 0) != 0 ? has_entries : has_others) = true;
  }
  return rc == SQLITE_DONE;
}

// True if "entries" is exactly the table this code creates, so an old or foreign layout is
// treated like damage instead of being half-read.
bool schema_matches(sqlite3* db, std::string& why) {
  ScopedStatement stmt;
  if (sqlite3_prepare_v2(db, "PRAGMA table_info(entries)", -1, stmt.out(), nullptr) != SQLITE_OK) {
    why = "cannot read its schema: " + describe(db);
    return false;
  }
  std::size_t index = 0;
  int rc;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    if (index >= k_columns.size()) {
      why = "table 'entries' has unexpected extra columns";
      return false;
    }
    const ColumnShape& want = k_columns[index];
    if (column_text(stmt.get(), 1) != want.name || column_text(stmt.get(), 2) != want.type ||
        sqlite3_column_int(stmt.get(), 3) != want.not_null ||
        sqlite3_column_int(stmt.get(), 5) != want.pk) {
      why = "table 'entries' has an unexpected layout at column " + std::to_string(index);
      return false;
    }
    ++index;
  }
  if (rc != SQLITE_DONE) {
    why = "cannot read its schema: " + describe(db);
    return false;
  }
  if (index != k_columns.size()) {
    why = "table 'entries' is missing columns";
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::open(const fs::path& file) {
  std::unique_ptr<KeyValueStore> store(new KeyValueStore());
  try {
    store->open_file(file);
  } catch (const std::exception& e) {
    log::error(std::string("storage: unexpected failure opening the store: ") + e.what());
    store->detach();
    store->persistent_ = false;
  } catch (...) {
    log::error("storage: unexpected failure opening the store");
    store->detach();
    store->persistent_ = false;
  }
  if (store->db_ == nullptr) store->open_memory();
  return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::open_in_memory() {
  std::unique_ptr<KeyValueStore> store(new KeyValueStore());
  store->open_memory();
  return store;
}

KeyValueStore::~KeyValueStore() {
  commit();
  release_saved_events(" (not saved)");
  detach();
}

void KeyValueStore::open_file(const fs::path& file) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (ec) {
    log::error("storage: cannot create folder " + quoted(file.parent_path()) + " (" + ec.message() +
               "); saved data will not outlive this session");
    return;
  }

  std::string why;
  AttachResult result = attach(file.string(), false, why);
  if (result == AttachResult::Ok) {
    persistent_ = true;
    return;
  }
  // The file is sound (or absent) but cannot be used now: moving it aside would throw away the
  // player's progress for a fault of the disk, the permissions or another process.
  const char* k_in_memory =
      "; it is left as it is, and this session keeps its changes in memory "
      "only (nothing will be saved)";
  if (result == AttachResult::Busy) {
    log::error("storage: " + quoted(file) + " is in use by another process (" + why + ")" +
               k_in_memory);
    return;
  }
  if (!path_exists(file)) {
    log::error("storage: cannot create " + quoted(file) + " (" + why +
               "); saved data will not outlive this session");
    return;
  }
  if (result == AttachResult::Unavailable) {
    log::error("storage: cannot use " + quoted(file) + " now (" + why + ")" + k_in_memory);
    return;
  }

  const fs::path target = free_corrupt_name(file);
  if (!move_aside(file, target, ec)) {
    log::error("storage: " + quoted(file) + " is damaged (" + why + ") and could not be moved to " +
               quoted(target) + " (" + ec.message() +
               "); saved data will not outlive this session");
    return;
  }
  moved_to_ = target;
  log::warn("storage: " + quoted(file) + " is damaged (" + why + "); moved it to " +
            quoted(target) + " and starting a fresh store");

  result = attach(file.string(), false, why);
  if (result == AttachResult::Ok) {
    persistent_ = true;
    return;
  }
  log::error("storage: cannot create a fresh store at " + quoted(file) + " (" + why +
             "); saved data will not outlive this session");
}

void KeyValueStore::open_memory() {
  std::string why;
  if (attach(":memory:", true, why) != AttachResult::Ok) {
    log::error("storage: even an in-memory store failed (" + why + "); every read gives defaults");
  }
}

KeyValueStore::AttachResult KeyValueStore::attach(const std::string& location, bool in_memory,
                                                  std::string& why) {
  // Every failure below closes the connection before returning, so a file about to be renamed
  // is no longer held open.
  const auto fail = [&](AttachResult result, std::string reason) {
    why = std::move(reason);
    detach();
    return result;
  };
  // Only SQLite's own verdicts on the bytes count as damage; permissions, a read-only or full
  // disk and other I/O failures say nothing about the file's contents.
  const auto failed_call = [&](std::string reason) {
    const int code = db_ == nullptr ? SQLITE_NOMEM : sqlite3_extended_errcode(db_) & 0xFF;
    const AttachResult result =
        code == SQLITE_CORRUPT || code == SQLITE_NOTADB ? AttachResult::Damaged
        : code == SQLITE_BUSY || code == SQLITE_LOCKED  ? AttachResult::Busy
                                                        : AttachResult::Unavailable;
    return fail(result, std::move(reason));
  };

  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  if (sqlite3_open_v2(location.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    return failed_call("cannot open it: " + describe(db_));
  }
  sqlite3_extended_result_codes(db_, 1);
  lock_wait_ = k_open_wait;
  sqlite3_busy_handler(db_, wait_for_lock, &lock_wait_);
  // Closing never checkpoints. Until the file has passed its checks, a leftover WAL must not be
  // copied into it: a file that gets moved aside should keep exactly the bytes it was found with.
  // After that, every commit is already synced to the WAL, so a checkpoint at close would only
  // add syncs to every run's end: the WAL stays beside the file and the next open reads it.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  std::string reason;
  switch (quick_check(db_, reason)) {
    case Check::Sound:
      break;
    case Check::Damaged:
      return fail(AttachResult::Damaged, reason);
    case Check::Failed:
      return failed_call(reason);
  }
  if (sqlite3_db_readonly(db_, "main") == 1) {
    return fail(AttachResult::Unavailable, "it can only be opened read-only");
  }

  if (!in_memory) {
    ScopedStatement mode;
    std::string mode_name;
    if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, mode.out(), nullptr) == SQLITE_OK &&
        sqlite3_step(mode.get()) == SQLITE_ROW) {
      mode_name = column_text(mode.get(), 0);
    }
    if (mode_name != "wal") {
      log::warn("storage: " + location + " could not switch to WAL journaling (got '" + mode_name +
                "'); writes stay safe but slower");
    }
    // Opening reads the whole WAL (a thousand pages, SQLite's default, took 3 ms); at a hundred
    // the commit that fills it checkpoints it, once every few dozen runs.
    if (!run(db_, "PRAGMA wal_autocheckpoint=100")) {
      log::warn("storage: could not set the WAL's size: " + describe(db_));
    }
  }
  if (!run(db_, "PRAGMA synchronous=FULL")) {
    log::warn("storage: could not set full sync: " + describe(db_));
  }

  // The checks and the table's creation run under the write lock: another instance starting at
  // the same moment waits its turn instead of finding the table half made. Taking the lock also
  // finds a file SQLite opened but will not let us write (its shared-memory file refused, say),
  // which it would otherwise only report at the first save.
  if (!run(db_, "BEGIN IMMEDIATE")) return failed_call("cannot write to it: " + describe(db_));
  bool has_entries = false;
  bool has_others = false;
  if (!read_schema(db_, has_entries, has_others)) {
    return failed_call("cannot read its schema: " + describe(db_));
  }
  if (!has_entries && has_others) {
    return fail(AttachResult::Damaged, "it is a database of something else: no table 'entries'");
  }
  if (!has_entries && !run(db_, k_create_table)) {
    return failed_call("cannot create its table: " + describe(db_));
  }
  if (!schema_matches(db_, reason)) return fail(AttachResult::Damaged, reason);
  if (!run(db_, "COMMIT")) return failed_call("cannot write to it: " + describe(db_));

  const auto prepare = [&](const char* sql, sqlite3_stmt** stmt) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK;
  };
  if (!prepare("SELECT kind, int_value, text_value FROM entries WHERE key = ?1", &get_stmt_) ||
      !prepare("INSERT OR REPLACE INTO entries(key, kind, int_value, text_value) "
               "VALUES(?1, ?2, ?3, ?4)",
               &set_stmt_) ||
      !prepare("BEGIN IMMEDIATE", &begin_stmt_) || !prepare("COMMIT", &commit_stmt_)) {
    return failed_call("cannot prepare its statements: " + describe(db_));
  }
  lock_wait_ = k_frame_wait;
  return AttachResult::Ok;
}

void KeyValueStore::detach() {
  for (sqlite3_stmt** stmt : {&get_stmt_, &set_stmt_, &begin_stmt_, &commit_stmt_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool KeyValueStore::begin_if_needed() {
  if (sqlite3_get_autocommit(db_) == 0) return true;
  StatementUse use(begin_stmt_);
  if (sqlite3_step(begin_stmt_) == SQLITE_DONE) return true;
  // The write still goes ahead on its own; it is then durable as soon as it succeeds.
  log::error("storage: cannot start a write transaction: " + describe(db_));
  return false;
}

void KeyValueStore::commit() {
  change_dropped_ = false;
  if (db_ == nullptr || sqlite3_get_autocommit(db_) != 0) {
    release_saved_events("");
    return;
  }
  StatementUse use(commit_stmt_);
  if (sqlite3_step(commit_stmt_) == SQLITE_DONE) {
    if (commit_failing_) log::info("storage: saving works again");
    commit_failing_ = false;
    release_saved_events("");
    return;
  }
  // On a busy or full disk SQLite keeps the transaction open, so the writes are retried at the
  // next commit; if it rolled back instead, they are gone and the log has to say so.
  const bool kept = sqlite3_get_autocommit(db_) == 0;
  if (!commit_failing_ || !kept) {
    log::error("storage: saving failed: " + describe(db_) +
               (kept ? "; will retry next frame" : "; this frame's changes are lost"));
  }
  commit_failing_ = kept;
  if (!kept) release_saved_events(" (not saved)");
}

void KeyValueStore::release_saved_events(const char* suffix) {
  // Swapped out first: a sink that writes to the store must not change the list being walked.
  std::vector<SavedEvent> events;
  events.swap(saved_events_);
  for (const SavedEvent& event : events)
    log::event(event.line + (event.dropped ? " (not saved)" : suffix));
}

void KeyValueStore::event_when_saved(std::string line) {
  saved_events_.push_back({std::move(line), change_dropped_});
}

bool KeyValueStore::change(const std::function<void()>& body) {
  lock_wait_ = change_wait_;
  const bool began = db_ == nullptr || begin_if_needed();
  lock_wait_ = k_frame_wait;
  change_dropped_ = !began;
  if (!began) {
    log::error("storage: a change of stored values was dropped: another process holds the store");
    return false;
  }
  body();
  return true;
}

void KeyValueStore::end_frame() {
  commit();
}

void KeyValueStore::flush() {
  commit();
}

void KeyValueStore::write_entry(std::string_view key, int kind, const int* int_value,
                                const std::string_view* text_value) {
  if (db_ == nullptr) return;
  const bool in_transaction = begin_if_needed();
  StatementUse use(set_stmt_);
  int rc = bind_text(set_stmt_, 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_bind_int(set_stmt_, 2, kind);
  if (rc == SQLITE_OK && int_value != nullptr) rc = sqlite3_bind_int(set_stmt_, 3, *int_value);
  if (rc == SQLITE_OK && text_value != nullptr) rc = bind_text(set_stmt_, 4, *text_value);
  if (rc != SQLITE_OK) {
    log::error("storage: cannot write a key or value that large (" +
               std::string(sqlite3_errstr(rc)) + ")");
    return;
  }
  if (sqlite3_step(set_stmt_) == SQLITE_DONE) return;
  const bool rolled_back = in_transaction && sqlite3_get_autocommit(db_) != 0;
  log::error("storage: cannot write '" + std::string(key) + "': " + describe(db_) +
             (rolled_back ? "; this frame's earlier changes are lost too" : ""));
}

bool KeyValueStore::find(std::string_view key) {
  if (db_ == nullptr) return false;
  if (bind_text(get_stmt_, 1, key) != SQLITE_OK) return false;
  const int rc = sqlite3_step(get_stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) {
    log::error("storage: cannot read '" + std::string(key) + "': " + describe(db_));
  }
  return false;
}

bool KeyValueStore::row_is(std::string_view key, int kind) {
  const int column = kind == k_kind_int ? 1 : 2;
  const int type = kind == k_kind_int ? SQLITE_INTEGER : SQLITE_TEXT;
  if (sqlite3_column_int(get_stmt_, 0) == kind && sqlite3_column_type(get_stmt_, column) == type)
    return true;
  // Reported once per key and store: a value read every frame must not flood the log.
  if (wrong_kind_reported_.insert(std::string(key)).second) {
    log::warn("storage: '" + std::string(key) + "' does not hold " +
              (kind == k_kind_int ? "a number" : "a text") +
              "; reading it as missing until it is written again");
  }
  return false;
}

int KeyValueStore::get_int(std::string_view key, int def) {
  if (db_ == nullptr) return def;
  StatementUse use(get_stmt_);
  if (!find(key) || !row_is(key, k_kind_int)) return def;
  // A value edited outside the game could be out of range; clamping would invent a number.
  const sqlite3_int64 value = sqlite3_column_int64(get_stmt_, 1);
  if (value < INT_MIN || value > INT_MAX) return def;
  return static_cast<int>(value);
}

void KeyValueStore::set_int(std::string_view key, int value) {
  write_entry(key, k_kind_int, &value, nullptr);
}

std::string KeyValueStore::get_string(std::string_view key, std::string_view def) {
  if (db_ == nullptr) return std::string(def);
  StatementUse use(get_stmt_);
  if (!find(key) || !row_is(key, k_kind_text)) return std::string(def);
  return column_text(get_stmt_, 2);
}

void KeyValueStore::set_string(std::string_view key, std::string_view value) {
  write_entry(key, k_kind_text, nullptr, &value);
}

bool KeyValueStore::has_key(std::string_view key) {
  if (db_ == nullptr) return false;
  StatementUse use(get_stmt_);
  return find(key);
}

bool KeyValueStore::has_int(std::string_view key) {
  if (db_ == nullptr) return false;
  StatementUse use(get_stmt_);
  return find(key) && row_is(key, k_kind_int);
}

bool KeyValueStore::has_string(std::string_view key) {
  if (db_ == nullptr) return false;
  StatementUse use(get_stmt_);
  return find(key) && row_is(key, k_kind_text);
}

}  // namespace pf
