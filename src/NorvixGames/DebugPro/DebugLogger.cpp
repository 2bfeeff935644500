/*
 * Collects text, with optional rich-text tags, in one buffer until a print method writes it as a
 * single log entry. The Append overloads add tags through AppendColored and AppendStyled, the
 * AppendLine forms build on them, and every print form ends in Flush.
 */
#include "NorvixGames/DebugPro/DebugLogger.h"

namespace NorvixGames::DebugPro {

namespace {
constexpr std::string_view LineBreak = "\n";
} // namespace

DebugLogger& DebugLogger::Append(std::string_view piece) {
    text += piece;
    return *this;
}

DebugLogger& DebugLogger::Append(std::string_view piece, const Engine::Color& color) {
    // Normal leaves the colour tags as the only ones.
    AppendColored(piece, color, DebugTextStyle::Normal);
    return *this;
}

DebugLogger& DebugLogger::Append(std::string_view piece, DebugTextStyle style) {
    AppendStyled(piece, style);
    return *this;
}

DebugLogger& DebugLogger::Append(std::string_view piece, const Engine::Color& color, DebugTextStyle style) {
    AppendColored(piece, color, style);
    return *this;
}

DebugLogger& DebugLogger::AppendLine(std::string_view piece) { return Append(piece).Append(LineBreak); }

DebugLogger& DebugLogger::AppendLine(std::string_view piece, const Engine::Color& color) {
    // The break is added after the closing tags, so it stays outside them.
    return Append(piece, color).Append(LineBreak);
}

DebugLogger& DebugLogger::AppendLine(std::string_view piece, DebugTextStyle style) {
    return Append(piece, style).Append(LineBreak);
}

DebugLogger& DebugLogger::AppendLine(std::string_view piece, const Engine::Color& color, DebugTextStyle style) {
    return Append(piece, color, style).Append(LineBreak);
}

void DebugLogger::Print() { Flush(Engine::LogLevel::Info); }
void DebugLogger::PrintWarning() { Flush(Engine::LogLevel::Warning); }
void DebugLogger::PrintError() { Flush(Engine::LogLevel::Error); }
void DebugLogger::Print(const Engine::Object*) { Flush(Engine::LogLevel::Info); }
void DebugLogger::PrintWarning(const Engine::Object*) { Flush(Engine::LogLevel::Warning); }
void DebugLogger::PrintError(const Engine::Object*) { Flush(Engine::LogLevel::Error); }

void DebugLogger::AppendStyled(std::string_view piece, DebugTextStyle style) {
    switch (style) {
    case DebugTextStyle::Bold:
        text.append("<b>").append(piece).append("</b>");
        return;
    case DebugTextStyle::Italic:
        text.append("<i>").append(piece).append("</i>");
        return;
    case DebugTextStyle::BoldItalic:
        // The tags close in reverse order to stay properly nested.
        text.append("<b><i>").append(piece).append("</i></b>");
        return;
    case DebugTextStyle::Normal:
        break;
    }
    // Normal, like a value outside the enum, adds the text without style tags.
    text += piece;
}

// The style tags sit inside the colour tags; alpha is not written.
void DebugLogger::AppendColored(std::string_view piece, const Engine::Color& color, DebugTextStyle style) {
    // The hash sign is written here, in front of the colour's hex digits.
    text.append("<color=#").append(Engine::Color::ToHtmlStringRGB(color)).append(">");
    AppendStyled(piece, style);
    text.append("</color>");
}

void DebugLogger::Flush(Engine::LogLevel level) {
    // Printing twice in a row logs once, as the second call finds the buffer empty.
    if (text.empty()) return;
    Engine::Log::Write(level, text);
    // Without this, each entry would repeat the text of the earlier ones.
    text.clear();
}

} // namespace NorvixGames::DebugPro
