/*
 * Takes one banner view at a time through creation, loading, showing and destruction. Show
 * displays a loaded view at once; otherwise it notes the wish in showOnLoad, and the load callback
 * calls Show again. A new load destroys the previous view first, while a load already under way
 * makes LoadAd do nothing.
 */
#include "NorvixGames/Monetization/PrimaryAds/PrimaryBannerAd.h"

#include "NorvixGames/Monetization/MonetizationUtility.h"

namespace NorvixGames::Monetization::PrimaryAds {

PrimaryBannerAd::PrimaryBannerAd(std::string id, Engine::AdSize s, Engine::AdPosition p)
    : position(p), size(s), unitID(std::move(id)) {}

PrimaryBannerAd::~PrimaryBannerAd() { DestroyAd(); }

void PrimaryBannerAd::Show() {
    if (isLoading) {
        showOnLoad = true;
    } else if (isLoaded) {
        showOnLoad = false;
        adUnit->Show();
    } else {
        // Set before LoadAd, whose call to DestroyAd clears the two load flags but leaves this
        // one, so the wish lasts until the load completes.
        showOnLoad = true;
        LoadAd();
    }
}

void PrimaryBannerAd::LoadAd() {
    if (isLoading) return;
    DestroyAd();
    // Neither load flag is set on this path, so a later Show tries again and logs the same error.
    if (unitID.empty()) {
        MonetizationUtility::LogError("Banner view has no unit identifier; nothing is loaded.");
        return;
    }
    adUnit = Engine::AdsBannerView::Create(unitID, size, position);
    isLoading = true;
    // Handlers are attached before the request so that no result can be missed.
    Subscribe();
    adUnit->LoadAd({});
}

void PrimaryBannerAd::Hide() {
    // A hidden banner must not come back by itself when a later load completes.
    showOnLoad = false;
    DestroyAd();
}

void PrimaryBannerAd::DestroyAd() {
    if (adUnit) adUnit->Destroy();
    adUnit.reset();
    isLoaded = false;
    isLoading = false;
}

void PrimaryBannerAd::Subscribe() {
    // A weak pointer keeps the view's handlers from holding alive the object that owns the view.
    std::weak_ptr<PrimaryBannerAd> weak = weak_from_this();
    auto& view = *adUnit;
    view.OnBannerAdLoaded.Add([weak] {
        auto self = weak.lock();
        if (!self || !self->adUnit) return;
        MonetizationUtility::Log("Banner view loaded an ad with response: " + self->adUnit->ResponseInfo());
        self->isLoaded = true;
        self->isLoading = false;
        // isLoaded is already true here, so Show takes its loaded branch and clears the wish.
        if (self->showOnLoad) self->Show();
    });
    view.OnBannerAdLoadFailed.Add([weak](Engine::AdError error) {
        auto self = weak.lock();
        if (!self) return;
        MonetizationUtility::LogError("Banner view failed to load an ad with error: " + error.Message);
        // showOnLoad stays as it was: after a failed load the next LoadAd, if it succeeds, still
        // shows the banner.
        self->isLoading = false;
    });
    view.OnAdPaid.Add([](Engine::AdValue value) {
        MonetizationUtility::Log("Banner view paid " + std::to_string(value.ValueMicros) + " " + value.CurrencyCode + ".");
    });
    view.OnAdImpressionRecorded.Add([] { MonetizationUtility::Log("Banner view recorded an impression."); });
    view.OnAdClicked.Add([] { MonetizationUtility::Log("Banner view was clicked."); });
    view.OnAdFullScreenContentOpened.Add([] { MonetizationUtility::Log("Banner view full screen content opened."); });
    view.OnAdFullScreenContentClosed.Add([] { MonetizationUtility::Log("Banner view full screen content closed."); });
}

} // namespace NorvixGames::Monetization::PrimaryAds
