/*
 * Holds a banner's identity, its state flags and the events listeners subscribe to. Create hands
 * out a shared view and registers it with the service, which picks out the banners on screen
 * through IsVisible. Loads and impressions are posted through shared_from_this, so a view must be
 * owned by a shared_ptr.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/services/AdsTypes.h"

namespace Engine {

// A banner of the simulated SDK at a screen edge. A loaded view stays hidden until shown.
// Events arrive through Runtime::Post.
class AdsBannerView : public std::enable_shared_from_this<AdsBannerView> {
public:
    static std::shared_ptr<AdsBannerView> Create(std::string unitId, AdSize size, AdPosition position);
    // Public for make_shared; a view built directly is not tracked, so VisibleBanners does not
    // list it.
    AdsBannerView(std::string unitId, AdSize size, AdPosition position);
    AdsBannerView(const AdsBannerView&) = delete;
    AdsBannerView& operator=(const AdsBannerView&) = delete;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    const std::string& UnitId() const { return unitId; }
    AdSize Size() const { return size; }
    AdPosition Position() const { return position; }
    bool IsLoaded() const { return loaded; }
    bool IsVisible() const { return visible && loaded && !destroyed; }
    bool IsDestroyed() const { return destroyed; }
    std::string ResponseInfo() const;

    Event<> OnBannerAdLoaded;
    Event<AdError> OnBannerAdLoadFailed;
    Event<AdValue> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;

private:
    std::string unitId;
    AdSize size;
    AdPosition position;
    bool loaded = false;
    bool visible = false;
    // Set by the first Show of a loaded view and never cleared, so hiding and showing again pays
    // nothing more.
    bool impressed = false;
    bool destroyed = false;
    int loadSerial = 0;
};

} // namespace Engine
