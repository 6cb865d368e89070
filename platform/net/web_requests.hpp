// Web requests for text and images, on one engine thread: the frames poll the transfers (nothing
// blocks), every fourth frame or sooner when curl has work due. Only https addresses are fetched, and plain http only on the loopback
// addresses; certificates are verified; a request ends with an error on a refused or timed-out
// connection, an error status, a body cut short or too large, or an image that cannot be decoded.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.hpp"
#include "platform/core/ref.hpp"
#include "platform/render/texture.hpp"

namespace pf {

class WebRequest {
 public:
  enum class Kind { Text, Image };

  const std::string& url() const { return url_; }
  Kind kind() const { return kind_; }
  bool done() const { return done_; }
  // Done and failed; error_text() says why.
  bool error() const { return error_; }
  const std::string& error_text() const { return error_text_; }
  long status() const { return status_; }  // the HTTP status; 0 without an answer
  const std::string& text() const { return body_; }
  // An image request's picture, once done without an error; kept as an asset for the run.
  Ref<Texture> texture() const { return texture_; }

 private:
  friend class WebRequests;
  std::string url_;
  Kind kind_ = Kind::Text;
  bool done_ = false;
  bool error_ = false;
  std::string error_text_;
  long status_ = 0;
  std::string body_;
  Ref<Texture> texture_;
};

class WebRequests : public EngineSystem {
 public:
  explicit WebRequests(Engine& engine);
  ~WebRequests() override;
  WebRequests(const WebRequests&) = delete;
  WebRequests& operator=(const WebRequests&) = delete;

  // Starts a request; it is done at a later frame. A refused address is done with an error at
  // once.
  std::shared_ptr<const WebRequest> get_text(std::string url);
  std::shared_ptr<const WebRequest> get_image(std::string url);
  // Seconds a request may take from its start (default 10).
  void set_timeout(double seconds);
  double timeout() const { return timeout_s_; }
  int running() const { return static_cast<int>(transfers_.size() + unresolved_.size()); }
  // Waits at most `max_s` seconds for network activity, then polls (for tests and tools that
  // must let an answer arrive between frames; the game never waits).
  void wait_for_activity(double max_s);

  void begin_frame() override;

 private:
  struct Transfer;
  static size_t on_body(char* data, size_t size, size_t count, void* transfer);
  std::shared_ptr<const WebRequest> start(std::string url, WebRequest::Kind kind);
  void poll();
  void finish(Transfer& t, int curl_code);
  static void end(WebRequest& r);

  void* multi_ = nullptr;  // the curl multi handle, made with the first transfer
  double timeout_s_ = 10;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::vector<std::shared_ptr<WebRequest>> unresolved_;  // for names that never resolve
  int images_ = 0;  // names the image assets
  int frames_unpolled_ = 0;
};

// Whether an address may be fetched: https anywhere, http only on a loopback address
// ("localhost", 127.x.x.x, [::1]); `why` says what is wrong.
bool web_address_allowed(std::string_view url, std::string* why = nullptr);

// Whether a request for `url` fails as a name that does not resolve without any lookup: a plain
// https address ("https://HOST[:PORT]" then a path, query, fragment or nothing; no user part or
// escapes) whose host is under the top-level domain "invalid", which never resolves, while no
// proxy is set for https. It fails with curl's own text, "Couldn't resolve host name".
bool web_name_never_resolves(std::string_view url);

}  // namespace pf
