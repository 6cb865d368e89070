// Opening an address outside the game (a web page, the store page): only https addresses and the
// store's "market:" links are opened; a headless run prints and records them, the window hands
// https pages to the system's browser and shows a store link as text.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine_system.hpp"

namespace pf {

class Links : public EngineSystem {
 public:
  explicit Links(Engine&) {}

  // Whether the address may be opened: https, or the store's "market:" scheme.
  static bool openable(const std::string& url);

  // Opens the address; false when it was refused (reported) or the opener failed. Every opened
  // address is reported as "open url: <address>" and recorded.
  bool open_url(const std::string& url);
  const std::vector<std::string>& opened() const { return opened_; }

  // What hands an https page to the system (the window sets it); none: only reported.
  using Opener = std::function<bool(const std::string& url)>;
  void set_opener(Opener opener) { opener_ = std::move(opener); }

 private:
  std::vector<std::string> opened_;
  Opener opener_;
};

}  // namespace pf
