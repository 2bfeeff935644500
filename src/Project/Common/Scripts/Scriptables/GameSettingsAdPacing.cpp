#include "NorvixGames/Monetization/InterstitialPacing.h"
#include "Project/Common/Scripts/Scriptables/GameSettings.h"

namespace Project::Scriptables {

// The framework's interstitial pacer reads the game's ad settings, at every request.
static const bool adPacingBound = [] {
    NorvixGames::Monetization::InterstitialPacing::SetSource([] {
        NorvixGames::Monetization::InterstitialPacing pacing;
        if (auto* settings = GameSettings::Instance()) {
            pacing.InterstitialAdSkipLimit = settings->AdSettings.InterstitialAdSkipLimit;
            pacing.interstitialAdInterval = settings->AdSettings.interstitialAdInterval;
        }
        return pacing;
    });
    return true;
}();

} // namespace Project::Scriptables
