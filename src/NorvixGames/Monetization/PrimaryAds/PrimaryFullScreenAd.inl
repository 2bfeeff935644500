#pragma once
#include "NorvixGames/Monetization/MonetizationUtility.h"

namespace NorvixGames::Monetization::PrimaryAds {

template <class SdkAd>
void PrimaryFullScreenAd<SdkAd>::LoadAd() {
    if (isLoading || isShowing) return;
    if (unitID.empty()) {
        MonetizationUtility::LogError(kind + " ad has no unit identifier; nothing is loaded.");
        return;
    }
    isLoading = true;
    DestroyAd();
    std::weak_ptr<PrimaryFullScreenAd> weak = this->weak_from_this();
    SdkAd::Load(unitID, {}, [weak](std::shared_ptr<SdkAd> ad, Engine::OptionalAdError error) {
        auto self = weak.lock();
        if (!self) {
            if (ad) ad->Destroy();
            return;
        }
        self->isLoading = false;
        if (ad && !error) {
            self->adUnit = std::move(ad);
            MonetizationUtility::Log(self->kind + " ad loaded with response: " + self->adUnit->ResponseInfo());
            self->Subscribe();
            self->OnLoaded();
        } else {
            MonetizationUtility::LogError(self->kind + " ad failed to load an ad with error: " +
                                          (error ? error->Message : std::string("no ad")));
        }
    });
}

template <class SdkAd>
bool PrimaryFullScreenAd<SdkAd>::RefuseWhileShowing() const {
    if (!isShowing) return false;
    MonetizationUtility::LogWarning(kind + " ad is already showing; the request is refused.");
    return true;
}

template <class SdkAd>
void PrimaryFullScreenAd<SdkAd>::Subscribe() {
    std::weak_ptr<PrimaryFullScreenAd> weak = this->weak_from_this();
    auto& ad = *adUnit;
    std::string name = kind;
    ad.OnAdPaid.Add([name](Engine::AdValue value) {
        MonetizationUtility::Log(name + " ad paid " + std::to_string(value.ValueMicros) + " " + value.CurrencyCode + ".");
    });
    ad.OnAdImpressionRecorded.Add([name] { MonetizationUtility::Log(name + " ad recorded an impression."); });
    ad.OnAdClicked.Add([name] { MonetizationUtility::Log(name + " ad was clicked."); });
    ad.OnAdFullScreenContentOpened.Add([name] { MonetizationUtility::Log(name + " ad full screen content opened."); });
    ad.OnAdFullScreenContentClosed.Add([weak, name] {
        MonetizationUtility::Log(name + " ad full screen content closed.");
        if (auto self = weak.lock()) {
            self->isShowing = false;
            self->LoadAd();
        }
    });
    ad.OnAdFullScreenContentFailed.Add([weak, name](Engine::AdError error) {
        MonetizationUtility::LogError(name + " ad failed to open full screen content with error: " + error.Message);
        if (auto self = weak.lock()) {
            self->isShowing = false;
            self->LoadAd();
        }
    });
}

} // namespace NorvixGames::Monetization::PrimaryAds
