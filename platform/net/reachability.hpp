// Whether the machine can reach a network: any interface that is up and not the loopback one.
#pragma once

#include <optional>

#include "platform/core/engine.hpp"

namespace pf {

class Reachability : public EngineSystem {
 public:
  explicit Reachability(Engine&) {}

  // Asks the system each time, unless a fixed answer is set.
  bool online() const;
  // A fixed answer (tests, or a run told to stay offline); nullopt asks the system again.
  void set_fixed(std::optional<bool> online) { fixed_ = online; }

 private:
  std::optional<bool> fixed_;
};

}  // namespace pf
