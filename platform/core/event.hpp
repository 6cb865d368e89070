// A list of handlers raised together; raising with no subscribers does nothing.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace pf {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns an id for unsubscribe().
  int subscribe(Handler handler) {
    handlers_.push_back({++last_id_, std::move(handler)});
    return last_id_;
  }
  void unsubscribe(int id) {
    for (auto& h : handlers_)
      if (h.id == id) h.fn = nullptr;
    removed_ = true;
  }
  // Handlers subscribed while raising wait for the next raise; handlers removed while raising
  // are not called.
  void raise(Args... args) {
    const size_t count = handlers_.size();
    ++depth_;
    for (size_t i = 0; i < count; ++i) {
      if (handlers_[i].fn) {
        Handler fn = handlers_[i].fn;  // the handler may unsubscribe itself
        fn(args...);
      }
    }
    if (--depth_ == 0 && removed_) {
      std::erase_if(handlers_, [](const Entry& e) { return !e.fn; });
      removed_ = false;
    }
  }
  bool empty() const {
    for (auto& h : handlers_)
      if (h.fn) return false;
    return true;
  }
  void clear() {
    for (auto& h : handlers_) h.fn = nullptr;
    removed_ = true;
    if (depth_ == 0) handlers_.clear();
  }

 private:
  struct Entry {
    int id;
    Handler fn;
  };
  std::vector<Entry> handlers_;
  int last_id_ = 0;
  int depth_ = 0;
  bool removed_ = false;
};

}  // namespace pf
