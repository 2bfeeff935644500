/*
 * Each frame, Update asks the ads service for the open ad and the visible banners and makes the
 * scene objects match, keeping no ad state of its own. Input flows back through the close button
 * alone, which asks the service to close the ad; the next Update that finds none open hides the
 * panel.
 */
#include "engine/services/AdsStandInView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/services/AdsBannerView.h"
#include "engine/services/AdsRewardedAd.h"
#include "engine/services/AdsService.h"

namespace Engine {

namespace {
// Acts only on a difference, and skips an unset reference so that a scene may leave parts out.
void Show(const Ref<SceneObject>& object, bool on) {
    if (object && object->ActiveSelf() != on) object->SetActive(on);
}
} // namespace

void AdsStandInView::Awake() {
    if (closeButton) closeButton->OnClick.AddListener(this, &AdsStandInView::OnClose);
}

void AdsStandInView::OnClose() { AdsService::Get().CloseOpenAd(); }

void AdsStandInView::Update() {
    auto& ads = AdsService::Get();
    const auto ad = ads.OpenAd();
    const auto banners = ads.VisibleBanners();
    const bool open = ad != nullptr;
    if (canvas) {
        Show(Ref<SceneObject>(canvas->GetSceneObject()), open || !banners.empty());
        if (canvas->BlocksInputBelow() != open) canvas->SetBlocksInputBelow(open);
    }
    Show(fullScreen, open);
    if (open) {
        const bool rewarded = dynamic_cast<const AdsRewardedAd*>(ad.get()) != nullptr;
        const float elapsed = ads.OpenSeconds();
        Show(rewardedPanel, rewarded);
        if (rewarded && countdownText) {
            // Rounded up and held at zero: with a duration of 5 and 3.2 seconds elapsed, the
            // remaining 1.8 shows as 2.
            const int left = static_cast<int>(std::ceil(std::max(ads.ShowDuration() - elapsed, 0.f)));
            countdown.AddVariable("seconds", std::to_string(left));
            countdownText->SetText(countdown.GetLocalizedString());
        }
        if (closeButton) Show(Ref<SceneObject>(closeButton->GetSceneObject()), rewarded || elapsed >= closeDelay);
    }
    if (banner) Show(Ref<SceneObject>(banner->GetSceneObject()), !banners.empty());
    if (banner && !banners.empty()) {
        const auto& shown = *banners.front();
        // Anchors and pivot share this value, so a zero offset sits flush with that edge.
        const float edge = shown.Position() == AdPosition::Top ? 1.f : 0.f;
        banner->SetAnchorMin({0.5f, edge});
        banner->SetAnchorMax({0.5f, edge});
        banner->SetPivot({0.5f, edge});
        banner->SetAnchoredPosition({0.f, 0.f});
        banner->SetSizeDelta({shown.Size().Width * bannerScale, shown.Size().Height * bannerScale});
    }
}

} // namespace Engine
