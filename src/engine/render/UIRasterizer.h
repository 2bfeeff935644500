#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/render/UIDrawCommands.h"

namespace Engine {

class RenderTexture;

// The software sink: blends UI commands over a render target (source over, straight alpha, in
// 8-bit fixed point), sampling each pixel centre through the inverse of the command's mapping.
// Upright quads and glyphs are drawn by row runs worked out once per quad.
class UIRasterizer : public IUIDrawSink {
public:
    explicit UIRasterizer(RenderTexture& target);
    // Draws into another target from now on; the scratch buffers are kept.
    void SetTarget(RenderTexture& target);

    void Submit(const UIDrawCommand& command) override;

private:
    struct Span {
        int x0, y0, x1, y1; // half-open pixel bounds
    };
    // The pixels a screen rectangle covers inside the current clip; empty when x0 >= x1.
    Span Covered(const Rect& screen) const;
    void DrawQuad(const UIDrawCommand& command);
    void DrawGlyphs(const UIDrawCommand& command);

    RenderTexture* target = nullptr;
    int width = 0;
    int height = 0;
    std::vector<Rect> clips;
    // Per quad: the local x of each covered column, its share of an ellipse's squared distance
    // and the texel column under it.
    std::vector<float> localX;
    std::vector<float> columnQ;
    std::vector<int> texelColumn;
    // Per row of a picture: its texels and their blend weights.
    std::vector<Color32> rowTexels;
    std::vector<std::uint16_t> rowWeights;
};

} // namespace Engine
