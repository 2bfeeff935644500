#pragma once
#include <string>

#include "engine/core/Component.h"

namespace NorvixGames::Monetization::SecondaryAds {

// The manager of a second ad network whose SDK is not part of the build: it never initializes,
// so its ad units only log and are never ready.
class SecondaryAdsManager : public Engine::Behaviour {
public:
    static bool IsInitialized() { return isInitialized; }

    void Start() override { Initialize(); }
    void OnApplicationPause(bool) override {}
    void OnDestroy() override {}
    void Initialize();

    // Logs that `kind` cannot `action` and gives false while the SDK is not initialized.
    static bool CheckInitialized(const char* kind, const char* action, const std::string& prefix,
                                 const Engine::Object* context);

private:
    static inline bool isInitialized = false;
};

// Listener hooks of the second network's ad events, run before the splash screen; it has no events.
class SecondaryBannerEventListener {
public:
    static void Initialize() {}
};
class SecondaryInterstitialEventListener {
public:
    static void Initialize() {}
};
class SecondaryRewardedEventListener {
public:
    static void Initialize() {}
};

} // namespace NorvixGames::Monetization::SecondaryAds
