// SQLite-backed key-value store: WAL journal with full sync, one write transaction per frame,
// and recovery by renaming an unusable file aside so saved data is never destroyed.
#include "platform/storage/key_value_store.hpp"

#include <sqlite3.h>

#include <array>
#include <climits>
#include <cstdint>
#include <ctime>
#include <exception>
#include <system_error>
#include <utility>

#include "platform/core/log.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;

constexpr int k_kind_int = 1;
constexpr int k_kind_text = 2;

// Long enough to ride out another process's checkpoint, short enough not to stall a frame badly.
constexpr int k_busy_timeout_ms = 250;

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

bool is_busy(sqlite3* db) {
  const int code = sqlite3_errcode(db) & 0xFF;
  return code == SQLITE_BUSY || code == SQLITE_LOCKED;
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

// quick_check rather than integrity_check: it catches the damage that matters here (torn or
// overwritten pages) without the index cross-checks that would slow every start-up.
bool quick_check(sqlite3* db, std::string& why) {
  ScopedStatement stmt;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, stmt.out(), nullptr) != SQLITE_OK) {
    why = "cannot read it: " + describe(db);
    return false;
  }
  std::string report;
  int rc;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    if (!report.empty()) report += "; ";
    report += column_text(stmt.get(), 0);
  }
  if (rc != SQLITE_DONE) {
    why = "integrity check failed to run: " + describe(db);
    return false;
  }
  if (report != "ok") {
    why = "integrity check found damage: " + report;
    return false;
  }
  return true;
}

bool table_exists(sqlite3* db, bool& exists) {
  ScopedStatement stmt;
  if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_schema WHERE name = 'entries'", -1, stmt.out(),
                         nullptr) != SQLITE_OK) {
    return false;
  }
  const int rc = sqlite3_step(stmt.get());
  exists = rc == SQLITE_ROW;
  return rc == SQLITE_ROW || rc == SQLITE_DONE;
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
  if (result == AttachResult::Busy) {
    // Another process holds the file; it is not damaged, so leave it where it is.
    log::error("storage: " + quoted(file) + " is in use (" + why +
               "); saved data will not outlive this session");
    return;
  }
  if (!path_exists(file)) {
    log::error("storage: cannot create " + quoted(file) + " (" + why +
               "); saved data will not outlive this session");
    return;
  }

  const fs::path target = free_corrupt_name(file);
  if (!move_aside(file, target, ec)) {
    log::error("storage: " + quoted(file) + " is unusable (" + why +
               ") and could not be moved to " + quoted(target) + " (" + ec.message() +
               "); saved data will not outlive this session");
    return;
  }
  moved_to_ = target;
  log::warn("storage: " + quoted(file) + " is unusable (" + why + "); moved it to " +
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

  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  if (sqlite3_open_v2(location.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    const bool busy = db_ != nullptr && is_busy(db_);
    return fail(busy ? AttachResult::Busy : AttachResult::Unusable,
                "cannot open it: " + describe(db_));
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, k_busy_timeout_ms);
  // Until the file has passed its checks, closing must not checkpoint a leftover WAL into it:
  // a file that gets moved aside should keep exactly the bytes it was found with.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  std::string reason;
  if (!quick_check(db_, reason)) {
    return fail(is_busy(db_) ? AttachResult::Busy : AttachResult::Unusable, reason);
  }
  if (sqlite3_db_readonly(db_, "main") == 1) {
    return fail(AttachResult::Unusable, "it can only be opened read-only");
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
  }
  if (!run(db_, "PRAGMA synchronous=FULL")) {
    log::warn("storage: could not set full sync: " + describe(db_));
  }

  bool exists = false;
  if (!table_exists(db_, exists)) {
    return fail(is_busy(db_) ? AttachResult::Busy : AttachResult::Unusable,
                "cannot read its schema: " + describe(db_));
  }
  if (!exists && !run(db_, k_create_table)) {
    return fail(is_busy(db_) ? AttachResult::Busy : AttachResult::Unusable,
                "cannot create its table: " + describe(db_));
  }
  if (!schema_matches(db_, reason)) return fail(AttachResult::Unusable, reason);

  const auto prepare = [&](const char* sql, sqlite3_stmt** stmt) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK;
  };
  if (!prepare("SELECT kind, int_value, text_value FROM entries WHERE key = ?1", &get_stmt_) ||
      !prepare("INSERT OR REPLACE INTO entries(key, kind, int_value, text_value) "
               "VALUES(?1, ?2, ?3, ?4)",
               &set_stmt_) ||
      !prepare("BEGIN IMMEDIATE", &begin_stmt_) || !prepare("COMMIT", &commit_stmt_)) {
    return fail(AttachResult::Unusable, "cannot prepare its statements: " + describe(db_));
  }
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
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
  if (db_ == nullptr || sqlite3_get_autocommit(db_) != 0) return;
  StatementUse use(commit_stmt_);
  if (sqlite3_step(commit_stmt_) == SQLITE_DONE) {
    if (commit_failing_) log::info("storage: saving works again");
    commit_failing_ = false;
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

int KeyValueStore::get_int(std::string_view key, int def) {
  if (db_ == nullptr) return def;
  StatementUse use(get_stmt_);
  if (!find(key)) return def;
  if (sqlite3_column_int(get_stmt_, 0) != k_kind_int ||
      sqlite3_column_type(get_stmt_, 1) != SQLITE_INTEGER) {
    return def;
  }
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
  if (!find(key)) return std::string(def);
  if (sqlite3_column_int(get_stmt_, 0) != k_kind_text ||
      sqlite3_column_type(get_stmt_, 2) != SQLITE_TEXT) {
    return std::string(def);
  }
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

}  // namespace pf
