/*
 * Submits the marked-up text to the text layout with the drawing colour and the font size rounded
 * to a whole number; without a rect transform or text it submits nothing.
 */
#include "engine/ui/RichText.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

void RichText::PopulateCommands(const UIDrawContext& context) {
    auto* rect = GetRectTransform();
    if (!rect || text.empty()) return;
    Color color = DrawColor(context);
    TextLayout::Submit(*this, context, run, text, rect->GetRect(), alignment, {color, static_cast<int>(std::lround(fontSize))},
                       true);
}

} // namespace Engine
