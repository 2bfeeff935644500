/*
 * Loads and shows an ad without an end callback, so watching it earns nothing.
 */
#include "engine/services/AdsInterstitialAd.h"

namespace Engine {

void AdsInterstitialAd::Load(const std::string& unitId, const AdRequest&, LoadCallback callback) {
    LoadAs<AdsInterstitialAd>(unitId, std::move(callback));
}

void AdsInterstitialAd::Show() { ShowAd(nullptr); }

} // namespace Engine
