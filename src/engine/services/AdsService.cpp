/*
 * Simulates the ads SDK by deciding each load and show at once and posting the results to the
 * runtime. A weak pointer marks the open ad; OnFrameStart times it, and the ad's End posts the
 * closing events. The service does not own ads or banners, so one freed by its holders just drops
 * out.
 */
#include "engine/services/AdsService.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/services/AdsBannerView.h"
#include "engine/services/AdsFullScreenAd.h"

namespace Engine {

AdsService& AdsService::Get() { return Runtime::Current().GetService<AdsService>(); }

void AdsService::PostWork(std::function<void()> work) {
    // Without a runtime the work is dropped and its callbacks never run.
    if (Runtime::Exists()) Runtime::Current().Post(std::move(work));
}

void AdsService::Initialize(std::function<void()> onComplete) {
    ++initializeRequests;
    PostWork([this, onComplete = std::move(onComplete)] {
        initialized = true;
        if (onComplete) onComplete();
    });
}

void AdsService::FailNextLoad(std::string message) { nextLoadFailure = std::move(message); }
void AdsService::FailNextShow(std::string message) { nextShowFailure = std::move(message); }

void AdsService::ClickOpenAd() {
    if (auto ad = open.lock()) PostTo(ad, [](AdsFullScreenAd& live) { live.OnAdClicked.Raise(); });
}

void AdsService::CloseOpenAd() {
    if (auto ad = open.lock()) {
        open.reset();
        // False withholds the reward whatever grantRewards says.
        ad->End(false);
    }
}

int AdsService::LoadRequestCount(const std::string& unitId) const {
    auto it = loads.find(unitId);
    return it == loads.end() ? 0 : it->second;
}

bool AdsService::IsFullScreenAdOpen() const { return !open.expired(); }

std::vector<std::shared_ptr<AdsBannerView>> AdsService::VisibleBanners() const {
    std::vector<std::shared_ptr<AdsBannerView>> out;
    for (auto& weak : banners)
        if (auto banner = weak.lock(); banner && banner->IsVisible()) out.push_back(banner);
    return out;
}

void AdsService::OnFrameStart() {
    std::erase_if(banners, [](auto& weak) { return weak.expired(); });
    auto ad = open.lock();
    if (!ad) return;
    // With the default 2 seconds and frames of 0.5, the fourth frame after opening closes the ad.
    openFor += Time::UnscaledDeltaTime();
    if (openFor < showDuration) return;
    open.reset();
    ad->End(grantRewards);
}

OptionalAdError AdsService::TakeLoadOutcome(const std::string& unitId) {
    // Counted before the checks, so failed loads show in the totals too.
    ++loads[unitId];
    ++totalLoads;
    if (unitId.empty()) return AdError{1, "Invalid ad unit identifier."};
    if (!initialized) return AdError{2, "The ads SDK is not initialized."};
    // The exchange clears the armed message, so it fails one load; a load refused by the checks
    // above leaves it armed.
    if (auto message = std::exchange(nextLoadFailure, std::nullopt)) return AdError{3, *message};
    return std::nullopt;
}

OptionalAdError AdsService::Open(const std::shared_ptr<AdsFullScreenAd>& ad) {
    // Checked first, so a refusal here keeps an armed show failure for a later show.
    if (!open.expired()) return AdError{5, "Another ad is already showing."};
    if (auto message = std::exchange(nextShowFailure, std::nullopt)) return AdError{6, *message};
    open = ad;
    openFor = 0;
    ++shows;
    return std::nullopt;
}

void AdsService::Forget(const AdsFullScreenAd* ad) {
    // Destroying an ad that is not the open one leaves the slot alone.
    if (open.lock().get() == ad) open.reset();
}

void AdsService::Track(const std::shared_ptr<AdsBannerView>& banner) { banners.push_back(banner); }

} // namespace Engine
