/*
 * The calls of an interstitial unit, whose readiness can be polled after loading.
 */
#pragma once
#include "NorvixGames/Monetization/IAdUnit.h"

namespace NorvixGames::Monetization {

class IInterstitialAd : public virtual IAdUnit {
public:
    virtual void Show() = 0;
    virtual void LoadAd() = 0;
    virtual bool IsReady() = 0;
};

} // namespace NorvixGames::Monetization
