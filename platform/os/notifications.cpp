// Desktop notifications: the pending ones live in the store under one key, a line each.
#include "platform/os/notifications.hpp"

#include <algorithm>
#include <charconv>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/os/calendar.hpp"
#include "platform/storage/key_value_store.hpp"

namespace pf {

namespace {

constexpr std::string_view k_store_key = "pf.PendingNotifications";

// Fields of a line are separated by tabs; a tab, line break or backslash inside is escaped.
void append_escaped(std::string& out, std::string_view s) {
  // After this a raw tab or line break in the stored text can only be a separator, which
  // split_fields and load rely on.
  for (const char c : s) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
}

// Splits and unescapes in one pass, so an escaped tab never starts a field. There is always at
// least one field, and a trailing tab gives an empty last one, which keeps an empty message
// readable. A lone backslash at the end stays as it is.
std::vector<std::string> split_fields(std::string_view line) {
  std::vector<std::string> fields(1);
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\t') {
      fields.emplace_back();
    } else if (c == '\\' && i + 1 < line.size()) {
      const char e = line[++i];
      fields.back() += e == 't' ? '\t' : e == 'n' ? '\n' : e;
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

template <class T>
bool number(const std::string& s, T& out) {
  // The whole field must be a number; "7a" or an empty field fails.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc{} && end == s.data() + s.size();
}

}  // namespace

NotificationStatus Notifications::schedule(const Notification& n) {
  // Recorded before the checks, so refused calls are listed too.
  calls_.push_back(n);
  // A millisecond is 10'000 ticks. The upper bound keeps the multiplication below from
  // overflowing.
  if (n.delay_ms < 0 || n.delay_ms > DateTime::max_ticks / 10'000) {
    log::warn("notification " + std::to_string(n.id) + " refused: delay out of range");
    return NotificationStatus::Refused;
  }
  if (refuser_ && refuser_(n)) {
    log::warn("notification " + std::to_string(n.id) + " refused by the service");
    return NotificationStatus::Refused;
  }
  // Entries from an earlier run must be in pending_ before save, which rewrites the whole list and
  // would otherwise erase them.
  load();
  const DateTime due = engine_.system<Calendar>().now() + TimeSpan(n.delay_ms * 10'000);
  pending_.push_back({n.id, due, n.title, n.message});
  save();
  return NotificationStatus::Scheduled;
}

void Notifications::cancel_all() {
  ++cancels_;
  // Brings in what an earlier run stored, so that those are cancelled as well.
  load();
  if (pending_.empty()) return;
  pending_.clear();
  save();
}

const std::vector<Notifications::Pending>& Notifications::pending() {
  load();
  return pending_;
}

void Notifications::update(float) {
  // Without a store nothing is shown, though schedule still keeps entries in memory.
  if (!engine_.has_store()) return;
  load();
  if (pending_.empty()) return;
  const DateTime now = engine_.system<Calendar>().now();
  // Entries still waiting move to the front in their scheduled order, those due to the back. The
  // due ones are then sorted by time, and equal times keep the order in which they were scheduled.
  const auto due = std::stable_partition(pending_.begin(), pending_.end(),
                                         [&](const Pending& p) { return p.due > now; });
  if (due == pending_.end()) return;
  std::stable_sort(due, pending_.end(),
                   [](const Pending& a, const Pending& b) { return a.due < b.due; });
  for (auto it = due; it != pending_.end(); ++it)
    log::event("notification: " + it->title + ":" + it->message);
  pending_.erase(due, pending_.end());
  save();
}

void Notifications::load() {
  // loaded_ is set only once a store exists, so an earlier call does not use up the one read.
  // Stored entries are then added behind those already scheduled.
  if (loaded_ || !engine_.has_store()) return;
  loaded_ = true;
  const std::string text = engine_.store().get_string(k_store_key);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const auto fields = split_fields(std::string_view(text).substr(start, end - start));
    // The last line has no line break after it; start then passes the end of the text and the loop
    // stops.
    start = end + 1;
    Pending p;
    int64_t ticks = 0;
    std::optional<DateTime> due;
    // Exactly four fields, a whole id and ticks within the calendar's range are required. A
    // damaged line is skipped alone, and leaves the store at the next save.
    if (fields.size() == 4 && number(fields[0], p.id) && number(fields[1], ticks) &&
        (due = DateTime::from_utc_ticks(ticks))) {
      p.due = *due;
      p.title = fields[2];
      p.message = fields[3];
      pending_.push_back(std::move(p));
    } else {
      log::warn("a stored pending notification is damaged and was dropped");
    }
  }
}

void Notifications::save() {
  if (!engine_.has_store()) return;
  std::string text;
  for (const Pending& p : pending_) {
    if (!text.empty()) text += '\n';
    // The due time is stored as an absolute moment, not a remaining delay, so the wait goes on
    // while the game is closed.
    text += std::to_string(p.id) + '\t' + std::to_string(p.due.utc_ticks()) + '\t';
    append_escaped(text, p.title);
    text += '\t';
    append_escaped(text, p.message);
  }
  engine_.store().set_string(k_store_key, text);
}

}  // namespace pf
