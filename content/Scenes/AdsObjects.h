#pragma once

namespace Content {

// The ads backend's start-up object, placed in the first scene.
void BuildPrimaryAdsManager();
// The interstitial pacer and the rewarded entry point, placed in the interface scene so that
// they live for the whole run.
void BuildGlobalAdManagers();
// The simulated ads drawn on screen as the real ones would be, over every screen.
void BuildAdsStandIn();

} // namespace Content
