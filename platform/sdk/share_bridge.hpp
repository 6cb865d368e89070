// The share bridge: static calls on a class of the app package's native part, made through a
// handle that is released when it goes out of scope. A call returns a status instead of throwing.
// The package's class "com.kovra.webviewhandler.WebViewActivity" knows "FBShare" (one text, the
// link) and "shareIt" (one number). On the desktop the window puts the shared text and link on
// the clipboard; a headless run reports and records each call.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/engine_system.hpp"

namespace pf {
class Engine;
}

namespace pf::sdk {

using BridgeValue = std::variant<std::string, int>;

enum class BridgeStatus { Ok, NoClass, NoMethod, Failed };

class ShareBridge : public EngineSystem {
 public:
  explicit ShareBridge(Engine&) {}

  struct Call {
    std::string class_name;
    std::string method;
    std::vector<BridgeValue> args;
    BridgeStatus status;
  };
  const std::vector<Call>& calls() const { return calls_; }
  // Handles opened and not yet released.
  int open_handles() const { return open_handles_; }

  // Makes every later call fail (a package without the bridge, a call that throws on its side).
  void set_failing(bool failing) { failing_ = failing; }
  // Where the desktop puts a share (the window sets it); false when it could not.
  using Clipboard = std::function<bool(const std::string& text)>;
  void set_clipboard(Clipboard clipboard) { clipboard_ = std::move(clipboard); }

 private:
  friend class BridgeClass;
  BridgeStatus call(const std::string& class_name, std::string_view method,
                    std::vector<BridgeValue> args);

  std::vector<Call> calls_;
  int open_handles_ = 0;
  bool failing_ = false;
  Clipboard clipboard_;
};

// A handle on one class of the bridge, open for as long as it lives.
class BridgeClass {
 public:
  BridgeClass(ShareBridge& bridge, std::string class_name);
  ~BridgeClass();
  BridgeClass(const BridgeClass&) = delete;
  BridgeClass& operator=(const BridgeClass&) = delete;

  BridgeStatus call_static(std::string_view method, std::vector<BridgeValue> args);

 private:
  ShareBridge& bridge_;
  std::string class_name_;
};

}  // namespace pf::sdk
