/*
 * Declares the second network's banner, interstitial and rewarded units behind the same interfaces
 * as other backends, so scenes can reference them unchanged. Show and LoadAd go through the
 * manager's initialization check, while readiness is a fixed answer.
 */
#pragma once
#include <string>

#include "NorvixGames/Monetization/BannerAdData.h"
#include "NorvixGames/Monetization/InterstitialAdData.h"
#include "NorvixGames/Monetization/RewardedAdData.h"
#include "engine/core/Json.h"

namespace NorvixGames::Monetization::SecondaryAds {

// The values are written out, so reordering the names does not change what a number means.
enum class BannerSize { Banner = 0, Large = 1, Rectangle = 2, Smart = 3 };
enum class BannerPosition { Bottom = 0, Top = 1 };

class SecondaryBannerAdData : public BannerAdData {
public:
    std::string placementName;
    BannerSize bannerSize = BannerSize::Banner;
    BannerPosition bannerPosition = BannerPosition::Bottom;

    void Show() override;
    // Empty because Show never puts a banner on screen.
    void Hide() override {}
    void LoadAd() override;

    ENGINE_FIELDS(placementName, bannerSize, bannerPosition)
};

class SecondaryInterstitialAdData : public InterstitialAdData {
public:
    std::string placementName;

    void Show() override;
    void LoadAd() override;
    bool IsReady() override { return false; }

    ENGINE_FIELDS(placementName)
};

class SecondaryRewardedAdData : public RewardedAdData {
public:
    std::string placementName;
    // Kept for the network's reward event, which never comes.
    RewardCallback onReward;

    void Show(RewardCallback callback) override;
    void LoadAd() override;
    // Stays false even after LoadAd, so code that waits for readiness before showing never gets to
    // Show.
    bool IsReady() override { return false; }

    ENGINE_FIELDS(placementName)
};

} // namespace NorvixGames::Monetization::SecondaryAds
