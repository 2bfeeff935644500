#include "NorvixGames/Utilities/InternetTime.h"
#include "NorvixGames/Utilities/TimeReply.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/Utilities/InternetTimeSettings.h"
#include "engine/core/Application.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/services/HttpClient.h"
#include "engine/services/WallClock.h"

namespace NorvixGames::Utilities {

ENGINE_LOAD_HOOK(BeforeSceneLoad, &InternetTime::Initialize);

namespace {

float initializeTime = 0.f;
Engine::DateTime serverTime;
InternetTimeData data = InternetTimeData::Default();
Engine::Event<>::Token quitToken = 0;

const bool resetsWithRuntime = [] {
    Engine::Runtime::AddShutdownHook([] {
        initializeTime = 0.f;
        serverTime = Engine::DateTime();
        data = InternetTimeData::Default();
        quitToken = 0;
    });
    return true;
}();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

} // namespace

bool TryParseUnixSeconds(const std::string& text, Engine::DateTime& into) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    if (begin < end && text[begin] == '+') ++begin;
    if (begin == end) return false;
    int64_t seconds = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    auto [ptr, ec] = std::from_chars(first, last, seconds);
    if (ec != std::errc() || ptr != last) return false;
    try {
        into = Engine::DateTime::FromUnixSeconds(seconds);
    } catch (const std::out_of_range&) {
        return false;
    }
    return true;
}

const InternetTimeData& InternetTimeData::Default() {
    static const InternetTimeData record{};
    return record;
}

Engine::DateTime InternetTime::Now() {
    const float elapsed = Engine::Time::RealtimeSinceStartup() - initializeTime;
    try {
        return serverTime.AddSeconds(elapsed);
    } catch (const std::out_of_range&) {
        return elapsed < 0 ? Engine::DateTime::MinValue() : Engine::DateTime::MaxValue();
    }
}

void InternetTime::Initialize() {
    LoadData();
    serverTime = data.QuitTime;
    initializeTime = 0.f;
    try {
        UpdateTime([] { initializeTime = Engine::Time::RealtimeSinceStartup(); });
    } catch (const Engine::HttpInvalidOperation&) {
        // No usable address: the clock runs on from the last quit.
    }
    auto& quitting = Engine::Application::Quitting();
    if (quitToken) quitting.Remove(quitToken);
    quitToken = quitting.Add([] { OnApplicationQuit(); });
}

void InternetTime::OnApplicationQuit() {
    data.QuitTime = Now();
    SaveData();
}

void InternetTime::UpdateTime(std::function<void()> onComplete) {
    const auto* settings = InternetTimeSettings::Instance();
    if (!settings || settings->Host.empty()) throw Engine::HttpInvalidOperation("No time service configured");
    Engine::HttpClient::Get(settings->Url(), settings->TimeoutSeconds,
                            [onComplete = std::move(onComplete)](const Engine::HttpResponse& response) {
                                if (!response.Succeeded) {
                                    Engine::Log::Error("time update request error: " + response.Error);
                                    return;
                                }
                                Engine::DateTime received;
                                if (!TryParseUnixSeconds(response.Body, received)) {
                                    Engine::Log::Error("time update parse error: " + response.Body);
                                    return;
                                }
                                serverTime = received;
                                onComplete();
                            });
}

void InternetTime::LoadData() {
    data = QuickDatabase::QuickDB::Get(SAVE_KEY, data);
    // A quit time ahead of the device's own clock was not written by this clock: a save moved
    // across devices or edited. It would let every timer run out at once.
    if (data.QuitTime > Engine::WallClock::UtcNow()) data = InternetTimeData::Default();
}

void InternetTime::SaveData() { QuickDatabase::QuickDB::Set(SAVE_KEY, data); }

} // namespace NorvixGames::Utilities
