// Network reachability from the interface list.
#include "platform/net/reachability.hpp"

#include <ifaddrs.h>
#include <net/if.h>

namespace pf {

NetworkReach Reachability::reach() const {
  if (fixed_) return *fixed_;
  ifaddrs* list = nullptr;
  // A failed query counts as offline and leaves no list to free.
  if (getifaddrs(&list) != 0) return NetworkReach::None;
  bool found = false;
  // Entries without an address are skipped; a match ends the loop by its condition, so the list is
  // still freed.
  for (const ifaddrs* i = list; i && !found; i = i->ifa_next)
    found = i->ifa_addr && (i->ifa_flags & IFF_UP) && !(i->ifa_flags & IFF_LOOPBACK);
  freeifaddrs(list);
  return found ? NetworkReach::LocalNetwork : NetworkReach::None;
}

}  // namespace pf
