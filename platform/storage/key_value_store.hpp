// Persistent store of named ints and strings (settings, progress) in one SQLite file.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace pf {

// Writes are batched into one transaction per frame: end_frame() commits them, so a value is
// durable by the end of the frame it was set in and a crash leaves the previous frame's state.
// Failures are logged, never thrown; a store that cannot use its file keeps working in memory.
// Not thread-safe: use from the thread that runs the frame loop.
class KeyValueStore {
 public:
  // Never null. A file that cannot be opened or fails its checks is renamed to
  // "<name>.corrupt-<YYYYmmdd-HHMMSS>[-N]" and replaced by a fresh store; if no file can be
  // used at all the store lives in memory for this session.
  static std::unique_ptr<KeyValueStore> open(const std::filesystem::path& file);
  // A store that lives only in memory, for runs with no data folder; never null.
  static std::unique_ptr<KeyValueStore> open_in_memory();

  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // Returns def when the key is missing or holds a string.
  int get_int(std::string_view key, int def = 0);
  void set_int(std::string_view key, int value);
  // Returns def when the key is missing or holds an int.
  std::string get_string(std::string_view key, std::string_view def = "");
  void set_string(std::string_view key, std::string_view value);
  // True if the key holds a value of either kind.
  bool has_key(std::string_view key);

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
  enum class AttachResult { Ok, Unusable, Busy };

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

  sqlite3* db_ = nullptr;
  sqlite3_stmt* get_stmt_ = nullptr;
  sqlite3_stmt* set_stmt_ = nullptr;
  sqlite3_stmt* begin_stmt_ = nullptr;
  sqlite3_stmt* commit_stmt_ = nullptr;
  bool persistent_ = false;
  // Keeps a commit that keeps failing (e.g. disk full) from logging every frame.
  bool commit_failing_ = false;
  std::filesystem::path moved_to_;
};

}  // namespace pf
