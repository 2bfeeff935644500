/*
 * Runs a clock from a base time and the start-up second at which that base was taken; Now adds the
 * real seconds passed since. Initialize first takes the saved quit time as the base, then asks the
 * server, and a reply that parses and passes the sanity check replaces the base and the start mark
 * together. When the application quits, the current time is stored for the next launch to start
 * from. This state lives in file-level variables, which a shutdown hook sets back to their
 * starting values.
 */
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
bool synced = false;

// The lambda runs for its side effect, adding the hook during static initialisation; the bool only
// gives it something to initialise. Clearing the token matters as well as the times: Initialize
// would otherwise try to remove a handler that belonged to the previous run.
const bool resetsWithRuntime = [] {
    Engine::Runtime::AddShutdownHook([] {
        initializeTime = 0.f;
        serverTime = Engine::DateTime();
        data = InternetTimeData::Default();
        quitToken = 0;
        synced = false;
    });
    return true;
}();

// A time is a few digits: a longer reply is no time, and is not read or logged whole.
constexpr size_t MaxReplyBytes = 256;
constexpr size_t MaxLoggedBytes = 64;

// Cuts long text to its first 64 bytes and marks the cut with "...", so a logged excerpt has at
// most 67 bytes.
std::string Excerpt(const std::string& text) {
    return text.size() <= MaxLoggedBytes ? text : text.substr(0, MaxLoggedBytes) + "...";
}

// The device clock may run a little behind the one that wrote the quit time.
const Engine::TimeSpan QuitTimeTolerance = Engine::TimeSpan::FromHours(1.0);
// A server time before the game existed or far past the device's date is a faulty reply.
const Engine::DateTime EarliestServerTime(2023, 1, 1);
const Engine::TimeSpan ServerAheadOfDeviceLimit = Engine::TimeSpan::FromDays(1.0);

// Both limits are inclusive. With the device at noon on 2 June, a server time up to noon on 3 June
// is accepted; one far behind the device also passes, as long as it is not before the earliest
// date.
bool IsSaneServerTime(const Engine::DateTime& time) {
    if (time < EarliestServerTime) return false;
    const Engine::DateTime device = Engine::WallClock::UtcNow();
    return time - device <= ServerAheadOfDeviceLimit;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

} // namespace

// The whole text must be one integer, apart from white space around it: " 1700000000\n" parses,
// while an empty text, "12a" and "12.5" do not. On failure `into` keeps its value.
bool TryParseUnixSeconds(const std::string& text, Engine::DateTime& into) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over
    // here.
    if (begin < end && text[begin] == '+') ++begin;
    if (begin == end) return false;
    int64_t seconds = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    auto [ptr, ec] = std::from_chars(first, last, seconds);
    // The error code covers a missing number and one beyond 64 bits; the pointer test rejects
    // characters left after the digits.
    if (ec != std::errc() || ptr != last) return false;
    // A number can fit 64 bits and still lie outside the dates a DateTime can hold; that counts as
    // a failed parse too.
    try {
        into = Engine::DateTime::FromUnixSeconds(seconds);
    } catch (const std::out_of_range&) {
        return false;
    }
    return true;
}

// The record is built on the first call, so the file-level `data` can be initialised from it
// during static initialisation.
const InternetTimeData& InternetTimeData::Default() {
    static const InternetTimeData record{};
    return record;
}

Engine::DateTime InternetTime::Now() {
    const float elapsed = Engine::Time::RealtimeSinceStartup() - initializeTime;
    try {
        return serverTime.AddSeconds(elapsed);
    } catch (const std::out_of_range&) {
        // The sum left the DateTime range, and the sign of the elapsed time tells which end was
        // passed.
        return elapsed < 0 ? Engine::DateTime::MinValue() : Engine::DateTime::MaxValue();
    }
}

void InternetTime::Initialize() {
    synced = false;
    LoadData();
    serverTime = data.QuitTime;
    // A mark of zero counts all the time since start-up: with a quit time of 12:00:00, five
    // seconds after start-up the clock shows 12:00:05.
    initializeTime = 0.f;
    try {
        // The callback runs only once a server time has been accepted. It moves the mark to the
        // moment of arrival, so the seconds before it are not added to the new base.
        UpdateTime([] { initializeTime = Engine::Time::RealtimeSinceStartup(); });
    } catch (const Engine::HttpInvalidOperation&) {
        // No usable address: the clock runs on from the last quit.
    }
    auto& quitting = Engine::Application::Quitting();
    // Running Initialize again replaces the earlier handler, so the quit time is not saved twice.
    if (quitToken) quitting.Remove(quitToken);
    quitToken = quitting.Add([] { OnApplicationQuit(); });
}

void InternetTime::OnApplicationQuit() {
    data.QuitTime = Now();
    // A failed save is logged here and does not spread into the quit event.
    try {
        SaveData();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("The quit time could not be saved: ") + e.what());
    }
}

void InternetTime::UpdateTime(std::function<void()> onComplete) {
    const auto* settings = InternetTimeSettings::Instance();
    // Thrown before any request is sent; Initialize catches this type and keeps the saved base.
    if (!settings || settings->Host.empty()) throw Engine::HttpInvalidOperation("No time service configured");
    Engine::HttpClient::Get(
        settings->Url(), settings->TimeoutSeconds,
        [onComplete = std::move(onComplete)](const Engine::HttpResponse& response) {
            // Both failure paths return before touching the base, the mark or the synced flag, so
            // the clock runs on as it was.
            if (!response.Succeeded) {
                Engine::Log::Error("time update request error: " + Excerpt(response.Error));
                return;
            }
            Engine::DateTime received;
            if (!TryParseUnixSeconds(response.Body, received) || !IsSaneServerTime(received)) {
                Engine::Log::Error("time update parse error: " + Excerpt(response.Body));
                return;
            }
            // The base and the mark belong together: until onComplete has run, Now would add
            // seconds counted from the old mark to the new base.
            serverTime = received;
            synced = true;
            onComplete();
        },
        MaxReplyBytes);
}

void InternetTime::LoadData() {
    data = QuickDatabase::QuickDB::Get(SAVE_KEY, data);
    // A quit time ahead of the device's own clock was not written by this clock: a save moved
    // across devices or edited. It would let every timer run out at once.
    if (data.QuitTime - Engine::WallClock::UtcNow() > QuitTimeTolerance) data = InternetTimeData::Default();
}

bool InternetTime::IsSynced() { return synced; }

void InternetTime::SaveData() { QuickDatabase::QuickDB::Set(SAVE_KEY, data); }

} // namespace NorvixGames::Utilities
