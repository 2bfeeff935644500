#pragma once

namespace Content {

// The ads backend's start-up object, placed in the first scene.
void BuildPrimaryAdsManager();
// The interstitial pacer and the rewarded entry point, placed in the interface scene so that
// they live for the whole run.
void BuildGlobalAdManagers();

} // namespace Content
