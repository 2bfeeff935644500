/*
 * Draws a text element by handing its string, rectangle and style to TextLayout, with its own run
 * as the layout cache.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

void Text::PopulateCommands(const UIDrawContext& context) {
    auto* rect = GetRectTransform();
    if (!rect || text.empty()) return;
    Color color = DrawColor(context);
    TextLayout::Submit(*this, context, run, text, rect->GetRect(), alignment, {color, fontSize}, false, wrap);
}

} // namespace Engine
