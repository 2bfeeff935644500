#include "content/Scenes/AdsObjects.h"

#include "NorvixGames/Monetization/GlobalInterstitialAdManager.h"
#include "NorvixGames/Monetization/GlobalRewardedAdManager.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryAdsManager.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryInterstitialAdData.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryRewardedAdData.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"

namespace Content {

using namespace NorvixGames::Monetization;

void BuildPrimaryAdsManager() { Engine::SceneObject::Create("PrimaryAdsManager")->AddComponent<PrimaryAds::PrimaryAdsManager>(); }

void BuildGlobalAdManagers() {
    auto* interstitial =
        Engine::SceneObject::Create("GlobalInterstitialAdManager")->AddComponent<GlobalInterstitialAdManager>();
    interstitial->interstitialAd =
        Engine::Resources::Load<PrimaryAds::PrimaryInterstitialAdData>("PrimaryInterstitialAdData");
    auto* rewarded = Engine::SceneObject::Create("GlobalRewardedAdManager")->AddComponent<GlobalRewardedAdManager>();
    rewarded->rewardedAd = Engine::Resources::Load<PrimaryAds::PrimaryRewardedAdData>("PrimaryRewardedAdData");
}

} // namespace Content
