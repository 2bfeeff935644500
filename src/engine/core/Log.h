#pragma once
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel Level;
    std::string Message;
};

// The engine log. Writes to stderr unless a capture is active; switched off, it drops Info and
// Warning lines but still reports errors and exceptions.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(const std::exception& e);
    static void Write(LogLevel level, std::string_view message);

    static bool IsEnabled();
    static void SetEnabled(bool enabled);

    // Collects every line written while it lives (innermost capture wins) instead of printing it.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        const std::vector<LogEntry>& Entries() const { return entries; }
        bool Contains(std::string_view text) const;
        bool Contains(LogLevel level, std::string_view text) const;
        size_t Count(LogLevel level) const;
        void Clear() { entries.clear(); }

    private:
        friend class Log;
        std::vector<LogEntry> entries;
        Capture* previous;
    };
};

} // namespace Engine
