// Persistent store of named ints and strings (settings, progress) in one SQLite file.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace pf {

// Writes are batched into one transaction per frame: end_frame() commits them, so a value is
// durable by the end of the frame it was set in and a crash leaves the previous frame's state.
// Failures are logged, never thrown; a store that cannot use its file keeps working in memory.
// Not thread-safe: use from the thread that runs the frame loop.
class KeyValueStore {
 public:
  // Never null. A damaged file (not a database, corrupt, failing its integrity check, or a
  // database that is not a store) is renamed to "<name>.corrupt-<YYYYmmdd-HHMMSS>[-N]" and
  // replaced by a fresh store. A sound file that cannot be used now (no permission, read-only,
  // a full disk, any I/O failure, another process holding it) is left where it is, and the
  // store lives in memory for this session, as it does when no file can be used at all.
  static std::unique_ptr<KeyValueStore> open(const std::filesystem::path& file);
  // A store that lives only in memory, for runs with no data folder; never null.
  static std::unique_ptr<KeyValueStore> open_in_memory();

  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // Returns def when the key is missing or holds a string (which is logged once per key, as
  // damage: the next write of the key repairs it).
  int get_int(std::string_view key, int def = 0);
  void set_int(std::string_view key, int value);
  // Returns def when the key is missing or holds an int (logged like get_int).
  std::string get_string(std::string_view key, std::string_view def = "");
  void set_string(std::string_view key, std::string_view value);
  // True if the key holds a value of either kind.
  bool has_key(std::string_view key);
  // True if the key holds a value of that kind; a value of the other kind counts as missing.
  bool has_int(std::string_view key);
  bool has_string(std::string_view key);

  // Runs body inside this frame's write transaction, opening it first, so that a value body reads
  // and writes back cannot lose another process's update in between: the transaction holds the
  // file's write lock until the frame commits. When the lock cannot be had, body does not run
  // and the change is dropped with an error (never made on a stale read); returns whether it ran.
  bool change(const std::function<void()>& body);

  // Logs line as an event once the writes made so far are durable (after the frame's commit),
  // so a reported payout is never one a crash in the same frame takes back. A line whose writes
  // were rolled back is logged with "(not saved)", and so is a line queued after a change that
  // was dropped (before any later change ran or the frame ended): its writes were never made.
  void event_when_saved(std::string line);

  // How long change() waits for another process's write lock (5 s unless set); a test that holds
  // the lock on purpose shortens it so as not to sit out the wait in real time.
  void set_change_wait(std::chrono::milliseconds wait) { change_wait_ = wait; }

  // Commits this frame's writes; the engine calls it once at the end of every frame.
  void end_frame();
  // Commits pending writes now (e.g. before the process exits through an unusual path).
  void flush();

  // False when the store fell back to memory and nothing will outlive the process.
  bool persistent() const { return persistent_; }
  // Whether open() found an unusable file and renamed it, and where it went.
  bool moved_aside() const { return !moved_to_.empty(); }
  std::filesystem::path moved_to() const { return moved_to_; }

 private:
  // Damaged files are moved aside; Unavailable and Busy ones are sound and stay where they are.
  enum class AttachResult { Ok, Damaged, Unavailable, Busy };

  KeyValueStore() = default;

  void open_file(const std::filesystem::path& file);
  void open_memory();
  AttachResult attach(const std::string& location, bool in_memory, std::string& why);
  void detach();
  bool begin_if_needed();
  void commit();
  void write_entry(std::string_view key, int kind, const int* int_value,
                   const std::string_view* text_value);
  // Steps the lookup for key; true if a row is ready to read.
  bool find(std::string_view key);
  // With a row found: whether it holds the kind, logging a value of the other kind once per key.
  bool row_is(std::string_view key, int kind);
  void release_saved_events(const char* suffix);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* get_stmt_ = nullptr;
  sqlite3_stmt* set_stmt_ = nullptr;
  sqlite3_stmt* begin_stmt_ = nullptr;
  sqlite3_stmt* commit_stmt_ = nullptr;
  bool persistent_ = false;
  // Keeps a commit that keeps failing (e.g. disk full) from logging every frame.
  bool commit_failing_ = false;
  std::filesystem::path moved_to_;
  std::chrono::milliseconds lock_wait_{0};       // how long to wait for another process's lock
  std::chrono::milliseconds change_wait_{5000};  // how long change() waits for it
  struct SavedEvent {
    std::string line;
    bool dropped;  // queued after a dropped change: logged as not saved whatever the commit does
  };
  std::vector<SavedEvent> saved_events_;  // waiting for the commit of the writes before them
  bool change_dropped_ = false;           // the last change this frame was dropped
  std::set<std::string, std::less<>> wrong_kind_reported_;
};

}  // namespace pf
