// What the daily gift and offline-earnings pages do alike when their coins are claimed and when
// they close.
#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/scene_object.hpp"

namespace services {

// Pays coins into the progress total (reported as "<what>: N coins paid" once saved), shows
// the coin effect through the particles camera and closes the page 1.5 s later by a timed call
// of its "Close". When the store refuses the change nothing is paid or reported as paid and a
// toast says the coins were not saved; the page still closes.
void pay_and_close(pf::Component& page, int coins, const std::string& what,
                   pf::SceneObject* effect);
// Switches the particles camera and the page off.
void close_claim_page(pf::SceneObject& page);

}  // namespace services
