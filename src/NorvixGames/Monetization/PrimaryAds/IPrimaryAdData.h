#pragma once
#include <string>

namespace NorvixGames::Monetization::PrimaryAds {

// The unit identifiers of one ad unit of the working backend, per platform, and whether it runs
// on the network's test units.
class IPrimaryAdData {
public:
    virtual ~IPrimaryAdData() = default;
    virtual bool IsTestModeActive() const = 0;
    virtual std::string AndroidUnitID() const = 0;
    virtual std::string IOSUnitID() const = 0;
    virtual std::string AndroidTestUnitID() const = 0;
    virtual std::string IOSTestUnitID() const = 0;
};

class IPrimaryAdDataExtension {
public:
    // The identifier for the running platform: the test unit in test mode, else the configured one.
    static std::string GetPlatformUnitID(const IPrimaryAdData& data);
};

} // namespace NorvixGames::Monetization::PrimaryAds
