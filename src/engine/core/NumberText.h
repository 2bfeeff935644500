#pragma once
#include <charconv>
#include <string>

namespace Engine {

// The shortest text that reads back as the same number ("0.1", "2", "1e+30"), for log lines.
inline std::string ShortestText(double value) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}
inline std::string ShortestText(float value) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

} // namespace Engine
