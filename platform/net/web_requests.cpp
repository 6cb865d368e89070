// Web requests on libcurl's multi interface, polled once per frame; images decoded with
// stb_image. Curl is opened at the first request that needs it (platform/net/curl_library.cpp).
#include "platform/net/web_requests.hpp"

#include <curl/curl.h>
#include <cmath>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/core/log.hpp"
#include "platform/core/resources.hpp"
#include "platform/net/curl_library.hpp"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace pf {

namespace {

constexpr size_t k_max_text_bytes = 1 << 20;
constexpr size_t k_max_image_bytes = 8 << 20;
constexpr int k_max_image_side_px = 4096;
// What curl says of a name that does not resolve (curl_easy_strerror(CURLE_COULDNT_RESOLVE_HOST)).
constexpr const char* k_unresolved_text = "Couldn't resolve host name";

CURLM* multi_of(void* p) {
  return static_cast<CURLM*>(p);
}

// A host name of labels of letters, digits and '-' joined by dots, under the top-level domain
// "invalid" (any case, an optional final dot).
bool host_under_invalid(std::string_view host) {
  if (host.ends_with('.')) host.remove_suffix(1);
  if (host.size() > 253) return false;
  constexpr std::string_view tld = ".invalid";
  if (host.size() <= tld.size()) return false;
  const std::string_view end = host.substr(host.size() - tld.size());
  for (size_t i = 0; i < tld.size(); ++i)
    if ((end[i] | 0x20) != tld[i]) return false;
  size_t label = 0;
  for (char c : host) {
    if (c == '.') {
      if (label == 0) return false;
      label = 0;
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-') {
      if (++label > 63) return false;
    } else {
      return false;
    }
  }
  return true;
}

// An https address written plainly as "https://HOST", then ":PORT" (1 to 5 digits, at most
// 65535) or nothing, then '/', '?', '#' or the end, with HOST under "invalid": nothing in it is
// read differently by curl's URL parser (no user part, no escapes, no backslash), and curl takes
// it for that host on that port. An address curl refuses outright (a blank or control byte
// anywhere in it, or longer than curl reads) is left to curl, which refuses it as before.
bool plain_https_under_invalid(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  constexpr size_t k_curl_max_input = 8000000;
  if (!url.starts_with(scheme) || url.size() > k_curl_max_input) return false;
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  url.remove_prefix(scheme.size());
  std::string_view host = url.substr(0, url.find_first_of("/?#"));
  if (const size_t colon = host.find(':'); colon != std::string_view::npos) {
    const std::string_view port = host.substr(colon + 1);
    if (port.empty() || port.size() > 5) return false;
    long value = 0;
    for (char c : port) {
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    if (value > 65535) return false;
    host = host.substr(0, colon);
  }
  return host_under_invalid(host);
}

bool loopback_host(std::string_view host) {
  if (host == "localhost" || host == "[::1]" || host == "::1") return true;
  // 127.0.0.0/8 written as four decimal parts.
  if (host.substr(0, 4) != "127.") return false;
  int parts = 1;
  for (char c : host) {
    if (c == '.')
      ++parts;
    else if (c < '0' || c > '9')
      return false;
  }
  return parts == 4;
}

// The decoded picture as RGBA rows from the bottom, or empty with `why` set.
std::vector<uint8_t> decode_image(const std::string& bytes, int& w, int& h, std::string& why) {
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int size = static_cast<int>(bytes.size());
  int channels = 0;
  if (!stbi_info_from_memory(data, size, &w, &h, &channels)) {
    why = "not an image";
    return {};
  }
  if (w <= 0 || h <= 0 || w > k_max_image_side_px || h > k_max_image_side_px) {
    why = "image too large";
    return {};
  }
  stbi_uc* px = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
  if (!px) {
    why = stbi_failure_reason() ? stbi_failure_reason() : "undecodable image";
    return {};
  }
  const size_t row = static_cast<size_t>(w) * 4;
  std::vector<uint8_t> rgba(row * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y)
    std::memcpy(rgba.data() + row * static_cast<size_t>(h - 1 - y),
                px + row * static_cast<size_t>(y), row);
  stbi_image_free(px);
  return rgba;
}

}  // namespace

bool web_address_allowed(std::string_view url, std::string* why) {
  auto refuse = [&](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  // An https address, as curl's parser would find; read here so that a run whose addresses all
  // fail without a lookup never opens curl.
  if (plain_https_under_invalid(url)) return true;
  CURLU* u = curl_url();
  if (!u) {
    const std::string problem = detail::web_library_problem();
    return refuse(problem.empty() ? "out of memory" : problem);
  }
  const std::string text(url);
  char* scheme = nullptr;
  char* host = nullptr;
  bool ok = false;
  if (curl_url_set(u, CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
    ok = refuse("not a web address");
  } else if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
             curl_url_get(u, CURLUPART_HOST, &host, 0) != CURLUE_OK) {
    ok = refuse("no scheme or host");
  } else if (std::strcmp(scheme, "https") == 0) {
    ok = true;
  } else if (std::strcmp(scheme, "http") == 0) {
    ok = loopback_host(host) || refuse("plain http is only for loopback addresses");
  } else {
    ok = refuse("only https addresses are fetched");
  }
  curl_free(scheme);
  curl_free(host);
  curl_url_cleanup(u);
  return ok;
}

bool web_name_never_resolves(std::string_view url) {
  // Through a proxy, curl would not look the name up but ask the proxy, and fail as it answers.
  for (const char* proxy : {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
    const char* value = std::getenv(proxy);
    if (value && *value) return false;
  }
  return plain_https_under_invalid(url);
}

struct WebRequests::Transfer {
  CURL* easy = nullptr;
  std::shared_ptr<WebRequest> request;
  size_t limit = 0;
  bool too_large = false;
};

size_t WebRequests::on_body(char* data, size_t size, size_t count, void* transfer) {
  auto* t = static_cast<Transfer*>(transfer);
  const size_t n = size * count;
  std::string& body = t->request->body_;
  if (body.size() + n > t->limit) {
    t->too_large = true;
    return 0;  // aborts the transfer
  }
  body.append(data, n);
  return n;
}

WebRequests::WebRequests(Engine&) {}

WebRequests::~WebRequests() {
  for (auto& t : transfers_) {
    curl_multi_remove_handle(multi_of(multi_), t->easy);
    curl_easy_cleanup(t->easy);
  }
  if (multi_) curl_multi_cleanup(multi_of(multi_));
}

void WebRequests::set_timeout(double seconds) {
  // Held between 1 ms and 10 minutes: curl reads 0 ms as "no timeout at all".
  if (seconds > 0) timeout_s_ = std::clamp(seconds, 0.001, 600.0);
}

std::shared_ptr<const WebRequest> WebRequests::get_text(std::string url) {
  return start(std::move(url), WebRequest::Kind::Text);
}

std::shared_ptr<const WebRequest> WebRequests::get_image(std::string url) {
  return start(std::move(url), WebRequest::Kind::Image);
}

std::shared_ptr<const WebRequest> WebRequests::start(std::string url, WebRequest::Kind kind) {
  auto request = std::make_shared<WebRequest>();
  request->url_ = std::move(url);
  request->kind_ = kind;
  // It fails at the next poll, as a lookup that found nothing would, and curl stays unopened.
  if (web_name_never_resolves(request->url_)) {
    unresolved_.push_back(request);
    return request;
  }
  std::string why;
  CURL* easy = web_address_allowed(request->url_, &why) ? curl_easy_init() : nullptr;
  if (easy && !multi_) multi_ = curl_multi_init();
  if (easy && !multi_) {
    curl_easy_cleanup(easy);
    easy = nullptr;
  }
  if (!easy) {
    request->done_ = true;
    request->error_ = true;
    request->error_text_ = why.empty() ? "could not start the request" : why;
    log::warn("web request refused: " + request->url_ + ": " + request->error_text_);
    return request;
  }
  auto t = std::make_unique<Transfer>();
  t->easy = easy;
  t->request = request;
  t->limit = kind == WebRequest::Kind::Text ? k_max_text_bytes : k_max_image_bytes;
  const long timeout_ms = static_cast<long>(std::ceil(timeout_s_ * 1000));
  curl_easy_setopt(easy, CURLOPT_URL, request->url_.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect may lead only to another https address.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout_ms);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeout_ms);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "bikegame");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, on_body);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
  curl_multi_add_handle(multi_of(multi_), easy);
  transfers_.push_back(std::move(t));
  return request;
}

// A transfer waiting on a name lookup or a slow server costs curl a pass over its state each
// poll; a fast headless run makes thousands of frames while one waits. Curl says when it has
// work due (a new transfer, a timer run out); otherwise every fourth frame looks.
void WebRequests::begin_frame() {
  if (!unresolved_.empty()) {
    frames_unpolled_ = 0;
    poll();
    return;
  }
  if (transfers_.empty()) return;
  long due_ms = -1;
  curl_multi_timeout(multi_of(multi_), &due_ms);
  if (due_ms != 0 && ++frames_unpolled_ < 4) return;
  frames_unpolled_ = 0;
  poll();
}

void WebRequests::poll() {
  for (const auto& request : std::exchange(unresolved_, {})) {
    request->error_text_ = k_unresolved_text;
    end(*request);
  }
  if (transfers_.empty()) return;
  int still_running = 0;
  curl_multi_perform(multi_of(multi_), &still_running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi_of(multi_), &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
    if (t) finish(*t, static_cast<int>(msg->data.result));
  }
}

void WebRequests::finish(Transfer& t, int curl_code) {
  WebRequest& r = *t.request;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status_);
  if (t.too_large) {
    r.error_text_ = "answer too large";
  } else if (curl_code != CURLE_OK) {
    r.error_text_ = curl_easy_strerror(static_cast<CURLcode>(curl_code));
  } else if (r.status_ >= 400) {
    r.error_text_ = "HTTP status " + std::to_string(r.status_);
  } else if (r.kind_ == WebRequest::Kind::Image) {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba = decode_image(r.body_, w, h, r.error_text_);
    if (!rgba.empty()) {
      const std::string name = "web image " + std::to_string(++images_);
      res::add_asset(name, std::make_unique<Texture>(name, w, h, std::move(rgba)));
      r.texture_ = res::load<Texture>(name);
    }
  }
  end(r);
  curl_multi_remove_handle(multi_of(multi_), t.easy);
  curl_easy_cleanup(t.easy);
  // The transfer goes; its request lives on with whoever holds it.
  std::erase_if(transfers_, [&](const std::unique_ptr<Transfer>& x) { return x.get() == &t; });
}

void WebRequests::end(WebRequest& r) {
  r.done_ = true;
  r.error_ = !r.error_text_.empty();
  if (r.error_) log::info("web request failed: " + r.url_ + ": " + r.error_text_);
}

void WebRequests::wait_for_activity(double max_s) {
  if (!unresolved_.empty()) {
    poll();
    return;
  }
  if (transfers_.empty()) return;
  int fds = 0;
  curl_multi_poll(multi_of(multi_), nullptr, 0, static_cast<int>(std::max(0.0, max_s) * 1000),
                  &fds);
  poll();
}

}  // namespace pf
