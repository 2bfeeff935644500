#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/services/AdsFullScreenAd.h"

namespace Engine {

// A rewarded ad: the earned callback runs only when the player watched it to the end.
class AdsRewardedAd : public AdsFullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AdsRewardedAd>, OptionalAdError)>;

    using AdsFullScreenAd::AdsFullScreenAd;

    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback callback);

    void Show(std::function<void(AdReward)> onUserEarnedReward);
};

} // namespace Engine
