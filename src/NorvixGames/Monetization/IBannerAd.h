/*
 * The calls of a banner unit, which has no readiness query.
 */
#pragma once
#include "NorvixGames/Monetization/IAdUnit.h"

namespace NorvixGames::Monetization {

class IBannerAd : public virtual IAdUnit {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void LoadAd() = 0;
};

} // namespace NorvixGames::Monetization
