// How the machine can reach a network: not at all, through carrier data, or through a local
// network (any interface that is up and not the loopback one; a desktop has no carrier data).
#pragma once

#include <optional>

#include "platform/core/engine.hpp"

namespace pf {

enum class NetworkReach { None, CarrierData, LocalNetwork };

class Reachability : public EngineSystem {
 public:
  explicit Reachability(Engine&) {}

  // Asks the system each time, unless a fixed answer is set.
  NetworkReach reach() const;
  bool online() const { return reach() != NetworkReach::None; }
  // A fixed answer (tests, or a run told to stay offline); nullopt asks the system again.
  void set_fixed(std::optional<NetworkReach> reach) { fixed_ = reach; }
  void set_fixed(bool online) {
    fixed_ = online ? NetworkReach::LocalNetwork : NetworkReach::None;
  }

 private:
  std::optional<NetworkReach> fixed_;
};

}  // namespace pf
