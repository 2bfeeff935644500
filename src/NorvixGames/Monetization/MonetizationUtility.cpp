/*
 * Writes the ads log lines. The three level methods share one Write, which adds the prefix and the
 * context's name and drops everything while the settings switch is off.
 */
#include "NorvixGames/Monetization/MonetizationUtility.h"

#include <string>

#include "NorvixGames/Monetization/MonetizationData.h"
#include "engine/core/Log.h"

namespace NorvixGames::Monetization {

namespace {
// The engine log has no slot for a context object; its name follows the message instead.
void Write(Engine::LogLevel level, std::string_view message, const Engine::Object* context) {
    // Errors are dropped as well when logs are off.
    if (!MonetizationUtility::IsEnabled()) return;
    std::string line(MonetizationUtility::Prefix);
    line += message;
    // A context named "Shop" adds " (Shop)" to the end; a null or unnamed one adds nothing.
    if (context && !context->Name().empty()) line += " (" + context->Name() + ")";
    Engine::Log::Write(level, line);
}
} // namespace

bool MonetizationUtility::IsEnabled() {
    auto* data = MonetizationData::Instance();
    // Missing settings count as logs off.
    return data && data->EnableLogs;
}

void MonetizationUtility::Log(std::string_view message, const Engine::Object* context) {
    Write(Engine::LogLevel::Info, message, context);
}

void MonetizationUtility::LogWarning(std::string_view message, const Engine::Object* context) {
    Write(Engine::LogLevel::Warning, message, context);
}

void MonetizationUtility::LogError(std::string_view message, const Engine::Object* context) {
    Write(Engine::LogLevel::Error, message, context);
}

} // namespace NorvixGames::Monetization
