// The ride behind the menu: a view from a cart down an endless road, the road coming towards the
// viewer and jumping back unseen (menuCartRide), under the canyon's evening sky.
#pragma once

namespace content {

void build_cart_ride();

}  // namespace content
