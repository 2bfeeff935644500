#pragma once
#include <string_view>

namespace Engine {
class Object;
}

namespace NorvixGames::Monetization {

// The one way ad code writes to the log: "monetization: " lines, only while
// MonetizationData::EnableLogs is set.
class MonetizationUtility {
public:
    static constexpr std::string_view Prefix = "monetization: ";

    static bool IsEnabled();
    static void Log(std::string_view message, const Engine::Object* context = nullptr);
    static void LogWarning(std::string_view message, const Engine::Object* context = nullptr);
    static void LogError(std::string_view message, const Engine::Object* context = nullptr);
};

} // namespace NorvixGames::Monetization
