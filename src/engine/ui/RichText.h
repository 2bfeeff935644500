#pragma once
#include <string>

#include "engine/ui/Text.h"

namespace Engine {

// A text element whose text may carry markup tags (colour, bold, italic, size, line breaks); the
// text is kept as written and the tags are applied when it is drawn.
class RichText : public Graphic {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { fontSize = value; }
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor value) { alignment = value; }

    void PopulateCommands(const UIDrawContext& context) override;

private:
    std::string text;
    float fontSize = 36.f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    TextRun run;
};

} // namespace Engine
