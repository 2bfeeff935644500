#pragma once
#include <memory>
#include <string>

#include "engine/services/AdsTypes.h"

namespace NorvixGames::Monetization::PrimaryAds {

// What the live interstitial and rewarded objects share: one loaded ad of the SDK at a time,
// reloaded after every closed or failed show, never while one is open.
template <class SdkAd>
class PrimaryFullScreenAd : public std::enable_shared_from_this<PrimaryFullScreenAd<SdkAd>> {
public:
    PrimaryFullScreenAd(std::string unitID, std::string kind) : unitID(std::move(unitID)), kind(std::move(kind)) {}
    virtual ~PrimaryFullScreenAd() { DestroyAd(); }
    PrimaryFullScreenAd(const PrimaryFullScreenAd&) = delete;
    PrimaryFullScreenAd& operator=(const PrimaryFullScreenAd&) = delete;

    void LoadAd();
    bool IsReady() const { return adUnit && adUnit->CanShowAd(); }
    void DestroyAd() {
        if (adUnit) adUnit->Destroy();
        adUnit.reset();
        isShowing = false;
    }

    const std::string& UnitID() const { return unitID; }
    bool IsLoading() const { return isLoading; }
    bool IsShowing() const { return isShowing; }
    const std::shared_ptr<SdkAd>& AdUnit() const { return adUnit; }

protected:
    virtual void OnLoaded() {}
    // A show is refused while an ad of this unit is open.
    bool RefuseWhileShowing() const;
    void MarkShowing() { isShowing = true; }

    std::string unitID;
    std::string kind;
    std::shared_ptr<SdkAd> adUnit;
    bool isLoading = false;

private:
    void Subscribe();
    bool isShowing = false;
};

} // namespace NorvixGames::Monetization::PrimaryAds

#include "NorvixGames/Monetization/PrimaryAds/PrimaryFullScreenAd.inl"
