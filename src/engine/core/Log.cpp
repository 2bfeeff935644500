/*
 * Sends every line through Write, which filters by level and then hands it either to the innermost
 * living capture or to stderr. The on/off switch and the capture pointer are shared by the whole
 * process and have no lock.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace Engine {

namespace {
bool enabled = true;
Log::Capture* capture = nullptr;

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    case LogLevel::Exception: return "exception: ";
    }
    return "";
}
} // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }
void Log::Exception(const std::exception& e) { Write(LogLevel::Exception, e.what()); }

void Log::Write(LogLevel level, std::string_view message) {
    // Filtered before the capture check, so a capture also misses Info and Warning lines while the
    // log is off.
    if (!enabled && (level == LogLevel::Info || level == LogLevel::Warning)) return;
    if (capture) {
        capture->entries.push_back({level, std::string(message)});
        return;
    }
    // A string_view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

bool Log::IsEnabled() { return enabled; }
void Log::SetEnabled(bool value) { enabled = value; }

// Captures form a stack through `previous`, so they must be destroyed in reverse order of
// creation.
Log::Capture::Capture() : previous(capture) { capture = this; }
Log::Capture::~Capture() { capture = previous; }

bool Log::Capture::Contains(std::string_view text) const {
    for (auto& e : entries)
        if (e.Message.find(text) != std::string::npos) return true;
    return false;
}

bool Log::Capture::Contains(LogLevel level, std::string_view text) const {
    for (auto& e : entries)
        if (e.Level == level && e.Message.find(text) != std::string::npos) return true;
    return false;
}

size_t Log::Capture::Count(LogLevel level) const {
    size_t n = 0;
    for (auto& e : entries) n += e.Level == level;
    return n;
}

} // namespace Engine
