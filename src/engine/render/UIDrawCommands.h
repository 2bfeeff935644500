#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace Engine {

struct GlyphBitmap;

// Maps an element's local rectangle coordinates to screen pixels (origin bottom-left, y up).
struct Affine2D {
    float m00 = 1.f, m01 = 0.f, tx = 0.f;
    float m10 = 0.f, m11 = 1.f, ty = 0.f;

    Vector2 Apply(Vector2 p) const { return {m00 * p.x + m01 * p.y + tx, m10 * p.x + m11 * p.y + ty}; }
    // False for a mapping that collapses the plane (nothing of it can be seen).
    bool Inverse(Affine2D& out) const;
    // The screen bounds of a local rectangle.
    Rect Bounds(const Rect& local) const;
};

enum class UIDrawKind { Quad, Glyphs, PushClip, PopClip };
enum class UIFill { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };
enum class UIShape { Rectangle, Ellipse };

struct GlyphQuad {
    char32_t codepoint = 0;
    const GlyphBitmap* bitmap = nullptr; // owned by the font's cache, which lives as long as the process
    Rect rect;                           // in the element's local coordinates
    Color color;
};

// One thing a canvas draws. Colours are straight (not premultiplied) and already carry the
// canvas-group opacity.
struct UIDrawCommand {
    UIDrawKind kind = UIDrawKind::Quad;
    Ref<Object> source; // the element that emitted it
    Rect rect;          // local rectangle
    Affine2D toScreen;
    Color color = Color::White();

    // Quads: an optional picture, the part of it in pixels, and slice borders in pixels
    // (left, bottom, right, top; all zero when the picture stretches whole).
    Ref<Texture> texture;
    Rect textureRect;
    Vector4 border;
    UIFill fill = UIFill::None;
    int fillOrigin = 0;
    float fillAmount = 1.f;
    UIShape shape = UIShape::Rectangle;
    // Ellipses: the width of the ring in local units; zero draws a disc.
    float ringWidth = 0.f;

    // Glyph runs are cut at `rect`.
    std::string text;
    std::vector<GlyphQuad> glyphs;

    // Clips: the screen rectangle that later commands are cut to, until the matching pop.
    Rect clip;
};

// Receives a frame's UI commands in drawing order.
class IUIDrawSink {
public:
    virtual ~IUIDrawSink() = default;
    virtual void Submit(const UIDrawCommand& command) = 0;
};

// Keeps what it receives, for tests that assert what a screen draws.
class RecordingUIDrawSink : public IUIDrawSink {
public:
    void Submit(const UIDrawCommand& command) override { commands.push_back(command); }
    const std::vector<UIDrawCommand>& Commands() const { return commands; }
    void Clear() { commands.clear(); }

private:
    std::vector<UIDrawCommand> commands;
};

} // namespace Engine
