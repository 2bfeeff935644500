/*
 * Picks one of an asset's four identifiers by test mode and platform; every platform other than
 * the iPhone player gets the Android one.
 */
#include "NorvixGames/Monetization/PrimaryAds/IPrimaryAdData.h"

#include "engine/core/Application.h"

namespace NorvixGames::Monetization::PrimaryAds {

std::string IPrimaryAdDataExtension::GetPlatformUnitID(const IPrimaryAdData& data) {
    bool ios = Engine::Application::Platform() == Engine::RuntimePlatform::IPhonePlayer;
    if (data.IsTestModeActive()) return ios ? data.IOSTestUnitID() : data.AndroidTestUnitID();
    return ios ? data.IOSUnitID() : data.AndroidUnitID();
}

} // namespace NorvixGames::Monetization::PrimaryAds
