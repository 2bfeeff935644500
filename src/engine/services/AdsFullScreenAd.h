#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/services/AdsService.h"
#include "engine/services/AdsTypes.h"

namespace Engine {

// A loaded interstitial or rewarded ad of the simulated SDK. It can be shown once; destroying it
// closes it if open. Events arrive through Runtime::Post.
class AdsFullScreenAd : public std::enable_shared_from_this<AdsFullScreenAd> {
public:
    explicit AdsFullScreenAd(std::string unitId);
    virtual ~AdsFullScreenAd();
    AdsFullScreenAd(const AdsFullScreenAd&) = delete;
    AdsFullScreenAd& operator=(const AdsFullScreenAd&) = delete;

    const std::string& UnitId() const { return unitId; }
    std::string ResponseInfo() const;
    // Loaded, never shown and not destroyed.
    bool CanShowAd() const { return !shown && !destroyed; }
    bool IsDestroyed() const { return destroyed; }
    void Destroy();

    Event<AdValue> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<AdError> OnAdFullScreenContentFailed;

protected:
    // Counts a load of the unit; the callback runs on a later frame with a new ad of type T, or
    // with nothing and the error.
    template <class T>
    static void LoadAs(const std::string& unitId, std::function<void(std::shared_ptr<T>, OptionalAdError)> callback) {
        auto outcome = AdsService::Get().TakeLoadOutcome(unitId);
        AdsService::PostWork([unitId, outcome, callback = std::move(callback)] {
            if (!callback) return;
            if (outcome) callback(nullptr, outcome);
            else callback(std::make_shared<T>(unitId), std::nullopt);
        });
    }
    // Opens the ad; `onEnd` runs (posted) when it closes after its full show time.
    void ShowAd(std::function<void()> onEnd);

private:
    friend class AdsService;
    // Called by the service when the show time is over (watched) or the ad is closed early.
    void End(bool watched);

    std::string unitId;
    bool shown = false;
    bool closed = false;
    bool destroyed = false;
    std::function<void()> onWatched;
};

} // namespace Engine
