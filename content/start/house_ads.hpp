// The menu house ad on a kept canvas of its own, over the pages and pop-ups and under the ad
// screens: a full-screen picture of a promoted game with its close button.
#pragma once

namespace content {

void build_house_ads();

}  // namespace content
