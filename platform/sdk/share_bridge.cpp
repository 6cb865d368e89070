// The share bridge's stand-in for the desktop and headless runs.
#include "platform/sdk/share_bridge.hpp"

#include "platform/core/log.hpp"

namespace pf::sdk {

namespace {

// Answers the game's share calls without a native side. BridgeClass::call_static passes its class
// name on to ShareBridge::call, which checks the call, offers its text to the clipboard if one is
// set, then logs and records it with its status.
constexpr std::string_view k_share_class = "com.kovra.webviewhandler.WebViewActivity";

std::string describe(std::string_view method, const std::vector<BridgeValue>& args) {
  std::string out(method);
  out += '(';
  for (size_t i = 0; i < args.size(); ++i) {
    if (i) out += ", ";
    if (const auto* s = std::get_if<std::string>(&args[i]))
      out += *s;
    else
      out += std::to_string(std::get<int>(args[i]));
  }
  return out + ')';
}

// What the desktop puts on the clipboard for a share: the game's line and, given, the link.
std::string share_text(std::string_view method, const std::vector<BridgeValue>& args) {
  // The number given to shareIt does not appear in the text; only FBShare adds its argument.
  std::string text = "Ride with me in bikegame!";
  if (method == "FBShare" && !args.empty())
    if (const auto* link = std::get_if<std::string>(&args[0])) text += " " + *link;
  return text;
}

}  // namespace

BridgeStatus ShareBridge::call(const std::string& class_name, std::string_view method,
                               std::vector<BridgeValue> args) {
  BridgeStatus status = BridgeStatus::Ok;
  const bool one_text = args.size() == 1 && std::holds_alternative<std::string>(args[0]);
  const bool one_number = args.size() == 1 && std::holds_alternative<int>(args[0]);
  // The first check that fails decides the status. The clipboard is tried last, so a refused call
  // never changes it. With no clipboard set, a valid call is Ok unless failing_ is on.
  if (class_name != k_share_class)
    status = BridgeStatus::NoClass;
  else if (!(method == "FBShare" && one_text) && !(method == "shareIt" && one_number))
    status = BridgeStatus::NoMethod;
  else if (failing_ || (clipboard_ && !clipboard_(share_text(method, args))))
    status = BridgeStatus::Failed;
  const std::string line = "share bridge: " + describe(method, args);
  if (status == BridgeStatus::Ok)
    log::event(line);
  else
    log::warn(line + " failed");
  // Refused calls are recorded too. args is moved here, after its last reader.
  calls_.push_back({class_name, std::string(method), std::move(args), status});
  return status;
}

BridgeClass::BridgeClass(ShareBridge& bridge, std::string class_name)
    : bridge_(bridge), class_name_(std::move(class_name)) {
  ++bridge_.open_handles_;
}

BridgeClass::~BridgeClass() {
  --bridge_.open_handles_;
}

BridgeStatus BridgeClass::call_static(std::string_view method, std::vector<BridgeValue> args) {
  return bridge_.call(class_name_, method, std::move(args));
}

}  // namespace pf::sdk
