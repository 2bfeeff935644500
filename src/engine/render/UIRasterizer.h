#pragma once
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/UIDrawCommands.h"

namespace Engine {

class RenderTexture;

// The software sink: blends UI commands over a render target (source over, straight alpha),
// sampling each pixel centre through the inverse of the command's mapping.
class UIRasterizer : public IUIDrawSink {
public:
    explicit UIRasterizer(RenderTexture& target);

    void Submit(const UIDrawCommand& command) override;

private:
    struct Span {
        int x0, y0, x1, y1; // half-open pixel bounds
    };
    // The pixels a screen rectangle covers inside the current clip; empty when x0 >= x1.
    Span Covered(const Rect& screen) const;
    void DrawQuad(const UIDrawCommand& command);
    void DrawGlyphs(const UIDrawCommand& command);
    void Blend(int x, int y, Color color, float coverage);

    RenderTexture& target;
    int width;
    int height;
    std::vector<Rect> clips;
};

} // namespace Engine
