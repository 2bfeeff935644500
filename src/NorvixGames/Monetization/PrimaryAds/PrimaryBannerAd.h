/*
 * Declares the object that owns a banner asset's SDK view. Instances must be held by a shared_ptr,
 * because the event handlers reach them through weak_from_this.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/services/AdsBannerView.h"

namespace NorvixGames::Monetization::PrimaryAds {

// The live banner of one banner asset.
class PrimaryBannerAd : public std::enable_shared_from_this<PrimaryBannerAd> {
public:
    PrimaryBannerAd(std::string unitID, Engine::AdSize size, Engine::AdPosition position);
    ~PrimaryBannerAd();
    // The destructor destroys the view, so a copy would take it away from the other object.
    PrimaryBannerAd(const PrimaryBannerAd&) = delete;
    PrimaryBannerAd& operator=(const PrimaryBannerAd&) = delete;

    void Show();
    void LoadAd();
    void Hide();
    void DestroyAd();

    const std::string& UnitID() const { return unitID; }
    bool IsLoaded() const { return isLoaded; }
    bool IsLoading() const { return isLoading; }
    bool ShowOnLoad() const { return showOnLoad; }
    const std::shared_ptr<Engine::AdsBannerView>& AdUnit() const { return adUnit; }

private:
    void Subscribe();

    Engine::AdPosition position;
    Engine::AdSize size;
    // Null before the first load and after DestroyAd; a failed load leaves it set with isLoaded
    // false.
    std::shared_ptr<Engine::AdsBannerView> adUnit;
    std::string unitID;
    bool isLoaded = false;
    bool isLoading = false;
    bool showOnLoad = false;
};

} // namespace NorvixGames::Monetization::PrimaryAds
