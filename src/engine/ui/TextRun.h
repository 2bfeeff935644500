#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/UIDrawCommands.h"

namespace Engine {

// The glyph run a text element drew last. It is laid out again only when the text, its rectangle,
// alignment, colour, size, markup, wrapping or screen scale, or the fonts change, so a still text costs no layout and no
// allocation.
struct TextRun {
    UIDrawCommand command; // its text and glyphs are the kept layout
    Rect rect;
    int alignment = -1;
    Color color;
    int size = 0;
    bool rich = false;
    bool wrap = true;
    float scale = 1.f; // screen pixels per unit it was laid out for
    unsigned fonts = 0; // the font generation its glyphs come from
    bool valid = false;
};

} // namespace Engine
