#pragma once
#include "engine/math/Color.h"

namespace Engine {
class Sprite;
}

namespace Content {

// Tints of a control in each of its states.
struct ButtonStyle {
    Engine::Color normal;
    Engine::Color highlighted;
    // The control the keys or the controller have selected: it must stand out from a hovered one.
    Engine::Color selected;
    Engine::Color pressed;
    Engine::Color disabled;
    Engine::Color label;
};

struct UIPalette {
    Engine::Color background;
    Engine::Color overlay;
    Engine::Color panel;
    // The groove of a slider, darker than panels and the background alike.
    Engine::Color track;
    Engine::Color accent;
    Engine::Color text;
    Engine::Color textMuted;
};

struct UIFontSizes {
    int title;
    int body;
    int button;
    int caption;
};

struct UISpacing {
    float padding;
    float gap;
    float rowHeight;
    float buttonWidth;
    int cornerRadius;
};

// The look every screen shares, so the game is legible without art assets.
struct UITheme {
    UIPalette palette;
    ButtonStyle button;
    UIFontSizes fontSizes;
    UISpacing spacing;

    // Every default value of the theme.
    static UITheme Defaults();
    static const UITheme& Current();

    // Sprites drawn in code, made once per runtime: a rounded rectangle to slice, a circle and a
    // dark vertical gradient for backgrounds.
    static Engine::Sprite* RoundedSprite();
    static Engine::Sprite* CircleSprite();
    static Engine::Sprite* BackgroundSprite();
};

} // namespace Content
