/*
 * Holds the look the screens share as one set of colours, sizes and spacings, plus three sprites
 * drawn in code. Current builds the theme from Defaults on first use and hands out the same
 * constant object afterwards. The sprite getters each keep a static reference and go through
 * Cached, so repeated calls return the same sprite while that reference holds.
 */
#include "content/UI/UITheme.h"

#include "engine/core/Object.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/Sprite.h"

namespace Content {

UITheme UITheme::Defaults() {
    UITheme theme;
    theme.palette = {
        .background = {0.06f, 0.07f, 0.09f, 1.f},
        .overlay = {0.f, 0.f, 0.f, 0.8f},
        .panel = {0.13f, 0.15f, 0.19f, 0.95f},
        .track = {0.03f, 0.035f, 0.045f, 1.f},
        .accent = {1.f, 0.62f, 0.1f, 1.f},
        .text = {0.96f, 0.96f, 0.97f, 1.f},
        .textMuted = {0.65f, 0.68f, 0.74f, 1.f},
    };
    theme.button = {
        .normal = {0.2f, 0.24f, 0.31f, 1.f},
        .highlighted = {0.27f, 0.32f, 0.41f, 1.f},
        .selected = {0.4f, 0.46f, 0.58f, 1.f},
        .pressed = {1.f, 0.62f, 0.1f, 1.f},
        .disabled = {0.2f, 0.22f, 0.25f, 0.5f},
        .label = {0.96f, 0.96f, 0.97f, 1.f},
    };
    theme.fontSizes = {.title = 40, .body = 24, .button = 28, .caption = 18};
    theme.spacing = {.padding = 24.f, .gap = 16.f, .rowHeight = 64.f, .buttonWidth = 320.f, .cornerRadius = 16};
    return theme;
}

const UITheme& UITheme::Current() {
    static const UITheme theme = Defaults();
    return theme;
}

namespace {
// A sprite kept while its runtime lives, made again for the next one.
template <class F>
Engine::Sprite* Cached(Engine::Ref<Engine::Sprite>& slot, F&& make) {
    // The slot is tested on each call, so make runs again once the reference has become empty.
    if (!slot) slot = make();
    return slot.Get();
}
} // namespace

Engine::Sprite* UITheme::RoundedSprite() {
    static Engine::Ref<Engine::Sprite> sprite;
    int radius = Current().spacing.cornerRadius;
    // With a radius of 16 the sprite is 64 by 64, which leaves 32 between the corners for slicing
    // to stretch.
    return Cached(sprite, [&] { return Engine::ProceduralSprites::RoundedRectangle(radius * 4, radius * 4, radius); });
}

Engine::Sprite* UITheme::CircleSprite() {
    static Engine::Ref<Engine::Sprite> sprite;
    return Cached(sprite, [] { return Engine::ProceduralSprites::Circle(128); });
}

Engine::Sprite* UITheme::BackgroundSprite() {
    static Engine::Ref<Engine::Sprite> sprite;
    return Cached(sprite, [] {
        Engine::Color bottom = Current().palette.background;
        // The top is the lighter end: red goes from 0.06 to 0.14.
        Engine::Color top{bottom.r + 0.08f, bottom.g + 0.09f, bottom.b + 0.12f, 1.f};
        return Engine::ProceduralSprites::VerticalGradient(4, 256, bottom, top);
    });
}

} // namespace Content
