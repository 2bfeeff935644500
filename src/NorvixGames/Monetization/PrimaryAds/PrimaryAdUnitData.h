#pragma once
#include <string>

#include "NorvixGames/Monetization/PrimaryAds/IPrimaryAdData.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryAdsTestUnits.h"

namespace NorvixGames::Monetization::PrimaryAds {

// The identifier fields every asset of the working backend carries, over the test units of
// its format (TestUnits is one of PrimaryAdsTestUnits' getters).
template <PrimaryTestUnitIDs (*TestUnits)()>
class PrimaryAdUnitData : public IPrimaryAdData {
public:
    bool testMode = false;
    std::string androidUnitID;
    std::string iosUnitID;

    bool IsTestModeActive() const override { return testMode; }
    std::string AndroidUnitID() const override { return androidUnitID; }
    std::string IOSUnitID() const override { return iosUnitID; }
    std::string AndroidTestUnitID() const override { return TestUnits().Android; }
    std::string IOSTestUnitID() const override { return TestUnits().IOS; }
};

} // namespace NorvixGames::Monetization::PrimaryAds
