// The current engine's ad networks.
#include "platform/sdk/ad_networks.hpp"

namespace pf::sdk {

AdNetworks& ad_networks() {
  return Engine::current().system<AdNetworks>();
}

}  // namespace pf::sdk
