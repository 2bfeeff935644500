/*
 * Holds the game's tunable values, grouped into plain structs, with defaults written at the
 * members. GameSettings contains one of each struct, and readers go through its shared instance.
 * Each data member is also named in its type's ENGINE_FIELDS list, so a new one needs both
 * entries.
 */
#pragma once
#include <string>
#include <vector>

#include "NorvixGames/Patterns/SingletonSettingsAsset.h"
#include "engine/core/Json.h"
#include "engine/localization/LocalizedString.h"
#include "engine/math/Color.h"

namespace Project::Scriptables {

struct NativeReviewSettings {
    int Delay = 180;
    int Interval = 300;
    ENGINE_FIELDS(Delay, Interval)
};

// GameSettingsAdPacing copies both values into the interstitial pacer at every request, so a
// change counts from the next one. Without a settings instance the pacer keeps its own defaults
// instead of these.
struct AdSettings {
    int InterstitialAdSkipLimit = 10;
    int interstitialAdInterval = 60;
    ENGINE_FIELDS(InterstitialAdSkipLimit, interstitialAdInterval)
};

struct SocialMediaSettings {
    std::string InstagramURL;
    float InstagramReward = 0.f;
    std::string YoutubeURL;
    float YoutubeReward = 0.f;
    std::string TiktokURL;
    float TiktokReward = 0.f;
    ENGINE_FIELDS(InstagramURL, InstagramReward, YoutubeURL, YoutubeReward, TiktokURL, TiktokReward)
};

// The start values are separate plain numbers; the defaults give 8:30 on the first day of month 1.
struct DaySettings {
    bool EnableTimeFlow = true;
    int DayLength = 10;
    int NightLength = 10;
    int StartHour = 8;
    int StartMinute = 30;
    int StartMonth = 1;
    int StartDay = 1;
    int StartYear = 2024;
    ENGINE_FIELDS(EnableTimeFlow, DayLength, NightLength, StartHour, StartMinute, StartMonth, StartDay, StartYear)
};

// Help texts of the vehicle interaction commands, resolved by their readers when shown.
struct CommandHelpStrings {
    Engine::LocalizedString VehicleChange;
    Engine::LocalizedString VehicleCustomize;
    Engine::LocalizedString VehicleDoor;
    Engine::LocalizedString VehicleWindowOpen;
    Engine::LocalizedString VehicleWindowClose;
    Engine::LocalizedString VehicleGetOff;
    Engine::LocalizedString VehicleGetOn;
    Engine::LocalizedString VehicleWiper;
    ENGINE_FIELDS(VehicleChange, VehicleCustomize, VehicleDoor, VehicleWindowOpen, VehicleWindowClose, VehicleGetOff,
                  VehicleGetOn, VehicleWiper)
};

// The game's one tuning asset, loaded from the resources as "GameSettings".
class GameSettings : public NorvixGames::Patterns::SingletonSettingsAsset<GameSettings> {
public:
    int earnCreditPerPlatformComplete = 2000;
    int earnCreditPerParkingComplete = 1000;
    // A fractional rate: at 0.2, a score of 500 would come to 100 credits.
    float earnCreditPerFlyScore = 0.2f;
    float earnCreditPerDriftScore = 0.2f;
    float earnCreditPerHighSpeedTime = 2.5f;
    float earnCreditPerOvertake = 100.f;
    // From here on, the struct members share their type's name, so the types are written out in
    // full; inside the class the short name means the member.
    Project::Scriptables::NativeReviewSettings NativeReviewSettings;
    Project::Scriptables::AdSettings AdSettings;
    Project::Scriptables::SocialMediaSettings SocialMediaSettings;
    Project::Scriptables::DaySettings DaySettings;
    Project::Scriptables::CommandHelpStrings CommandHelpStrings;
    std::vector<Engine::Color> TrafficVehicleColors;

    ENGINE_FIELDS(earnCreditPerPlatformComplete, earnCreditPerParkingComplete, earnCreditPerFlyScore,
                  earnCreditPerDriftScore, earnCreditPerHighSpeedTime, earnCreditPerOvertake, NativeReviewSettings,
                  AdSettings, SocialMediaSettings, DaySettings, CommandHelpStrings, TrafficVehicleColors)
};

} // namespace Project::Scriptables
