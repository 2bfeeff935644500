#pragma once
#include <string>
#include <string_view>

#include "NorvixGames/DebugPro/DebugTextStyle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace NorvixGames::DebugPro {

// Builds one console message from pieces, each optionally wrapped in rich-text colour and style
// tags, then writes it to the engine log and starts over. Appends chain.
class DebugLogger {
public:
    DebugLogger& Append(std::string_view piece);
    DebugLogger& Append(std::string_view piece, const Engine::Color& color);
    DebugLogger& Append(std::string_view piece, DebugTextStyle style);
    DebugLogger& Append(std::string_view piece, const Engine::Color& color, DebugTextStyle style);

    DebugLogger& AppendLine(std::string_view piece);
    DebugLogger& AppendLine(std::string_view piece, const Engine::Color& color);
    DebugLogger& AppendLine(std::string_view piece, DebugTextStyle style);
    DebugLogger& AppendLine(std::string_view piece, const Engine::Color& color, DebugTextStyle style);

    // Write the whole buffer as one entry and empty it; an empty buffer writes nothing. The engine
    // log has no slot for a context object, so the context forms write the same entry.
    void Print();
    void PrintWarning();
    void PrintError();
    void Print(const Engine::Object* context);
    void PrintWarning(const Engine::Object* context);
    void PrintError(const Engine::Object* context);

private:
    void AppendStyled(std::string_view piece, DebugTextStyle style);
    void AppendColored(std::string_view piece, const Engine::Color& color, DebugTextStyle style);
    void Flush(Engine::LogLevel level);

    std::string text;
};

} // namespace NorvixGames::DebugPro
