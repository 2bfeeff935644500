#pragma once

namespace NorvixGames::Monetization {

// The place for the platform's app-tracking permission request after the first scene; this
// platform has none.
class ATTPermissionRequestManager {
public:
    static void Initialize();
};

} // namespace NorvixGames::Monetization
