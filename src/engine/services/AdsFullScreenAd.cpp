/*
 * Takes a full-screen ad through its single show. ShowAd asks the service for the one open slot,
 * and the service calls End when the time is up or the ad is closed early. Events are posted
 * through PostTo, which drops them once the ad is destroyed.
 */
#include "engine/services/AdsFullScreenAd.h"

#include "engine/core/Runtime.h"
#include "engine/services/AdsService.h"

namespace Engine {

AdsFullScreenAd::AdsFullScreenAd(std::string id) : unitId(std::move(id)) {}

AdsFullScreenAd::~AdsFullScreenAd() = default;

std::string AdsFullScreenAd::ResponseInfo() const { return "simulated response for unit '" + unitId + "'"; }

void AdsFullScreenAd::Destroy() {
    if (destroyed) return;
    destroyed = true;
    onWatched = nullptr;
    // Runs also from owners torn down after their runtime ended.
    if (Runtime::Exists())
        if (auto* service = Runtime::Current().FindService<AdsService>()) service->Forget(this);
}

void AdsFullScreenAd::ShowAd(std::function<void()> onEnd) {
    auto self = shared_from_this();
    if (!CanShowAd()) {
        AdsService::PostTo(self, [](AdsFullScreenAd& ad) {
            ad.OnAdFullScreenContentFailed.Raise({4, "The ad is not ready to be shown."});
        });
        return;
    }
    if (auto error = AdsService::Get().Open(self)) {
        AdsService::PostTo(self, [error = *error](AdsFullScreenAd& ad) { ad.OnAdFullScreenContentFailed.Raise(error); });
        return;
    }
    // Set only after Open succeeds, so an ad refused because another is showing can be shown
    // later.
    shown = true;
    onWatched = std::move(onEnd);
    AdsService::PostTo(self, [](AdsFullScreenAd& ad) {
        ad.OnAdFullScreenContentOpened.Raise();
        ad.OnAdImpressionRecorded.Raise();
        ad.OnAdPaid.Raise(AdsService::PaidValue());
    });
}

void AdsFullScreenAd::End(bool watched) {
    if (closed || destroyed) return;
    closed = true;
    auto reward = watched ? std::move(onWatched) : nullptr;
    // Also drops the callback of an ad closed early, releasing what it captured.
    onWatched = nullptr;
    AdsService::PostTo(shared_from_this(), [reward](AdsFullScreenAd& ad) {
        // The reward runs before the closed event, so a close listener already finds it given.
        if (reward) reward();
        ad.OnAdFullScreenContentClosed.Raise();
    });
}

} // namespace Engine
