// The ad kit's sample scenes: "MenuSample", "LevelSelectionSample", "UpgradeSample",
// "InGameSample" and "AdsCheckPage", a small demonstration game of the service layer that only
// loads its own scenes.
#pragma once

namespace content {

void register_sample_scenes();

}  // namespace content
