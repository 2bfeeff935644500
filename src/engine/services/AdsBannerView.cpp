/*
 * Runs a simulated banner from load to impression. A load's outcome is taken at once but applied
 * in a posted call, which also finishes a Show made before the ad arrived. The impression and its
 * payment are posted once the view is both loaded and shown.
 */
#include "engine/services/AdsBannerView.h"

#include "engine/services/AdsService.h"

namespace Engine {

std::shared_ptr<AdsBannerView> AdsBannerView::Create(std::string unitId, AdSize size, AdPosition position) {
    auto view = std::make_shared<AdsBannerView>(std::move(unitId), size, position);
    AdsService::Get().Track(view);
    return view;
}

AdsBannerView::AdsBannerView(std::string id, AdSize s, AdPosition p) : unitId(std::move(id)), size(s), position(p) {}

std::string AdsBannerView::ResponseInfo() const { return "simulated response for unit '" + unitId + "'"; }

void AdsBannerView::LoadAd(const AdRequest&) {
    if (destroyed) return;
    auto outcome = AdsService::Get().TakeLoadOutcome(unitId);
    // With two loads in flight, serials 1 and 2, the first reply finds loadSerial at 2 and raises
    // nothing.
    int serial = ++loadSerial;
    // A newer load supersedes this one.
    AdsService::PostTo(shared_from_this(), [outcome, serial](AdsBannerView& view) {
        if (serial != view.loadSerial) return;
        if (outcome) {
            view.OnBannerAdLoadFailed.Raise(*outcome);
            return;
        }
        view.loaded = true;
        view.OnBannerAdLoaded.Raise();
        if (view.visible) view.Show();
    });
}

void AdsBannerView::Show() {
    if (destroyed) return;
    visible = true;
    // Before the load ends only visible is set; the load reply then calls Show again.
    if (!loaded || impressed) return;
    impressed = true;
    AdsService::PostTo(shared_from_this(), [](AdsBannerView& view) {
        view.OnAdImpressionRecorded.Raise();
        view.OnAdPaid.Raise(AdsService::PaidValue());
    });
}

void AdsBannerView::Hide() { visible = false; }

void AdsBannerView::Destroy() {
    destroyed = true;
    visible = false;
}

} // namespace Engine
