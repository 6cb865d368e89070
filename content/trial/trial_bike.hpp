// The trial bike resource "TrialBike": frame, forks, wheels and a five-body rider on hinges,
// driven by Motorcycle_Controller; and the trial mode's physics world settings.
#pragma once

namespace content {

// Registers "TrialBike" and the flip effect "FlipEffect".
void register_trial_bike();
// Names the trial layers and sets the world up for the trial bike (solver passes, layer pairs).
void configure_trial_physics();

}  // namespace content
