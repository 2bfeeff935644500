#pragma once
#include "engine/core/Event.h"

namespace NorvixGames::Monetization {

// Readiness polling shared by the interstitial and rewarded scene components: a flag that starts
// as the opposite of the unit's state, so the first poll reports it, and then follows it.
struct AdReadiness {
    template <class Unit>
    static void Begin(Unit& unit, bool& isReady) {
        isReady = !unit.IsReady();
        unit.LoadAd();
    }

    template <class Unit>
    static void Poll(Unit& unit, bool& isReady, const Engine::NoticeList<>& onReady,
                     const Engine::NoticeList<>& onNotReady) {
        bool ready = unit.IsReady();
        if (isReady && !ready) {
            isReady = false;
            onNotReady.Invoke();
        } else if (!isReady && ready) {
            isReady = true;
            onReady.Invoke();
        }
    }
};

} // namespace NorvixGames::Monetization
