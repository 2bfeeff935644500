#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/services/AdsFullScreenAd.h"

namespace Engine {

class AdsInterstitialAd : public AdsFullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AdsInterstitialAd>, OptionalAdError)>;

    using AdsFullScreenAd::AdsFullScreenAd;

    // The callback runs on a later frame with the ad, or with nothing and the error.
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback callback);

    void Show();
};

} // namespace Engine
