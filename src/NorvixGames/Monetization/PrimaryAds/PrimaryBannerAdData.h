/*
 * Describes a banner asset: its identifiers, size and position, with the calls that act on its
 * live banner.
 */
#pragma once
#include "NorvixGames/Monetization/BannerAdData.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryAdUnitData.h"
#include "engine/core/Json.h"
#include "engine/services/AdsTypes.h"

namespace NorvixGames::Monetization::PrimaryAds {

enum class PrimaryBannerSize { Banner = 0, MediumRectangle = 1, IABBanner = 2, Leaderboard = 3 };
enum class PrimaryBannerPosition { Bottom = 0, Top = 1 };

Engine::AdSize ToAdSize(PrimaryBannerSize size);
Engine::AdPosition ToAdPosition(PrimaryBannerPosition position);

class PrimaryBannerAdData : public BannerAdData, public PrimaryAdUnitData<&PrimaryAdsTestUnits::BannerUnits> {
public:
    // Size and position are read when the live banner is created; a change after that does not
    // reach the existing one.
    PrimaryBannerSize size = PrimaryBannerSize::Banner;
    PrimaryBannerPosition position = PrimaryBannerPosition::Bottom;

    void Show() override;
    void Hide() override;
    void LoadAd() override;

    // The three identifier fields come from the base template, which lists none itself, so they
    // are named here.
    ENGINE_FIELDS(testMode, androidUnitID, iosUnitID, size, position)
};

} // namespace NorvixGames::Monetization::PrimaryAds
