#include "engine/ui/RichText.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

void RichText::PopulateCommands(const UIDrawContext& context) {
    auto* rect = GetRectTransform();
    if (!rect || text.empty()) return;
    Color color = DrawColor(context);
    TextStyle base{color, static_cast<int>(std::lround(fontSize))};
    TextLayout::Submit(*this, context, text, rect->GetRect(), alignment, TextLayout::ParseRichText(text, base), color);
}

} // namespace Engine
