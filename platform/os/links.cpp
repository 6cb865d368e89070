// Opening outside addresses.
#include "platform/os/links.hpp"

#include "platform/core/log.hpp"

namespace pf {

bool Links::openable(const std::string& url) {
  return url.starts_with("https://") || url.starts_with("market://");
}

bool Links::open_url(const std::string& url) {
  if (!openable(url)) {
    log::warn("link refused (only https and market: links open): " + url);
    return false;
  }
  log::event("open url: " + url);
  opened_.push_back(url);
  // A store link has no page on the desktop: the line above is all it shows.
  if (!opener_ || url.starts_with("market://")) return true;
  if (opener_(url)) return true;
  log::warn("link could not be opened: " + url);
  return false;
}

}  // namespace pf
