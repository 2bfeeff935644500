#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextRun.h"

namespace Engine {

// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// A plain text element, wrapped at its rectangle's width (unless wrapping is off) and cut at its
// edges.
class Text : public Graphic {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    int FontSize() const { return fontSize; }
    void SetFontSize(int value) { fontSize = value; }
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor value) { alignment = value; }
    // Off keeps each line whole, however long; what passes the rectangle is cut.
    bool Wrap() const { return wrap; }
    void SetWrap(bool value) { wrap = value; }

    void PopulateCommands(const UIDrawContext& context) override;

private:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    TextRun run;
};

} // namespace Engine
