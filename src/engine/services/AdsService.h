#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/RuntimeService.h"
#include "engine/services/AdsTypes.h"

namespace Engine {

class AdsFullScreenAd;
class AdsBannerView;

// The simulated ads SDK of the runtime. It behaves like a network SDK: initialization, loads and
// shows complete later, and every completion and ad event reaches its listener through
// Runtime::Post, on the main thread at the start of a later frame, never inside the call that
// caused it. A full-screen ad stays open for ShowDuration seconds of real time and then closes.
// Tests steer it: fail the next load or show, grant or decline rewards, click the open ad.
class AdsService : public RuntimeService {
public:
    static AdsService& Get();

    // Asks for initialization; the completion runs on a later frame. Every call counts.
    void Initialize(std::function<void()> onComplete);
    bool IsInitialized() const { return initialized; }
    int InitializeRequestCount() const { return initializeRequests; }

    // Platform switches the game sets at start; only recorded.
    void SetRaiseAdEventsOnMainThread(bool value) { raiseEventsOnMainThread = value; }
    bool RaiseAdEventsOnMainThread() const { return raiseEventsOnMainThread; }
    void SetIOSAppPauseOnBackground(bool value) { iosAppPauseOnBackground = value; }
    bool IOSAppPauseOnBackground() const { return iosAppPauseOnBackground; }

    // ---- test controls ----
    // The next load of any ad fails with this message.
    void FailNextLoad(std::string message = "No fill.");
    // The next show of a full-screen ad fails to open with this message.
    void FailNextShow(std::string message = "The ad could not be presented.");
    // Whether the player watches rewarded ads to the end (earning the reward) or closes them early.
    void SetGrantRewards(bool value) { grantRewards = value; }
    void SetReward(AdReward value) { reward = std::move(value); }
    const AdReward& Reward() const { return reward; }
    void SetShowDuration(float seconds) { showDuration = seconds; }
    float ShowDuration() const { return showDuration; }
    // Clicks the open full-screen ad, if any.
    void ClickOpenAd();
    // Closes the open full-screen ad now instead of at the end of its show time.
    void CloseOpenAd();

    // ---- what happened ----
    int LoadRequestCount(const std::string& unitId) const;
    int TotalLoadRequests() const { return totalLoads; }
    int ShowCount() const { return shows; }
    bool IsFullScreenAdOpen() const;
    // The full-screen ad on screen now, if any, and the real seconds it has been open.
    std::shared_ptr<AdsFullScreenAd> OpenAd() const { return open.lock(); }
    float OpenSeconds() const { return open.expired() ? 0.f : openFor; }
    std::vector<std::shared_ptr<AdsBannerView>> VisibleBanners() const;

    void OnFrameStart() override;

    // Used by the ad objects.
    // Counts a load of the unit and gives its outcome: an error, or nothing for a fill.
    OptionalAdError TakeLoadOutcome(const std::string& unitId);
    // Opens the ad full screen; an error when it cannot open.
    OptionalAdError Open(const std::shared_ptr<AdsFullScreenAd>& ad);
    void Forget(const AdsFullScreenAd* ad);
    void Track(const std::shared_ptr<AdsBannerView>& banner);
    static void PostWork(std::function<void()> work);
    // Posts a call on an ad object that is dropped once the object is gone or destroyed.
    template <class T>
    static void PostTo(const std::shared_ptr<T>& target, std::type_identity_t<std::function<void(T&)>> call) {
        std::weak_ptr<T> weak = target;
        PostWork([weak, call = std::move(call)] {
            if (auto live = weak.lock(); live && !live->IsDestroyed()) call(*live);
        });
    }
    static AdValue PaidValue() { return {1500, "USD"}; }

private:
    bool initialized = false;
    bool initializing = false;
    int initializeRequests = 0;
    bool raiseEventsOnMainThread = false;
    bool iosAppPauseOnBackground = false;

    std::optional<std::string> nextLoadFailure, nextShowFailure;
    bool grantRewards = true;
    AdReward reward{"Reward", 1};
    float showDuration = 2.f;

    std::map<std::string, int> loads;
    int totalLoads = 0;
    int shows = 0;
    std::weak_ptr<AdsFullScreenAd> open;
    float openFor = 0;
    std::vector<std::weak_ptr<AdsBannerView>> banners;
};

} // namespace Engine
