#include "engine/services/AdsInterstitialAd.h"

#include "engine/services/AdsService.h"

namespace Engine {

void AdsInterstitialAd::Load(const std::string& unitId, const AdRequest&, LoadCallback callback) {
    auto outcome = AdsService::Get().TakeLoadOutcome(unitId);
    AdsService::PostWork([unitId, outcome, callback = std::move(callback)] {
        if (!callback) return;
        if (outcome) callback(nullptr, outcome);
        else callback(std::make_shared<AdsInterstitialAd>(unitId), std::nullopt);
    });
}

void AdsInterstitialAd::Show() { ShowAd(nullptr); }

} // namespace Engine
