#pragma once
#include <string>

#include "NorvixGames/Patterns/SingletonSettingsAsset.h"
#include "engine/core/Json.h"

namespace NorvixGames::Utilities {

// Where the network clock asks for the time ("InternetTimeSettings"). An empty host sends nothing.
class InternetTimeSettings : public Patterns::SingletonSettingsAsset<InternetTimeSettings> {
public:
    static constexpr const char* TIME_PATH = "/time.php";

    // Scheme and host, optionally with a port: "https://time.example".
    std::string Host;
    float TimeoutSeconds = 10.f;

    std::string Url() const { return Host + TIME_PATH; }

    ENGINE_FIELDS(Host, TimeoutSeconds)
};

} // namespace NorvixGames::Utilities
