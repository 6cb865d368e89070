// The service layer's pop-ups on a kept canvas of their own: coins added, gift box, welcome gift,
// watch to unlock, rate and share, the daily gift and the offline earnings.
#pragma once

class AdManager;

namespace content {

void build_service_popups(AdManager& ads);

}  // namespace content
