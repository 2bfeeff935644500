#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/RuntimeService.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct DebugLine {
    Vector3 Start;
    Vector3 End;
    Color LineColor;
    float Duration = 0.f;
    bool DepthTest = true;
    // Scaled time at which the line goes, and the frame it was drawn in.
    double Expires = 0.0;
    uint64_t Frame = 0;
};

// Timed debug lines. A line stays `duration` seconds of scaled time, and at least until the
// frame after the one it was drawn in (duration 0: the current frame only).
class DebugLines : public RuntimeService {
public:
    // Draws through the current runtime's service; without a runtime nothing is drawn.
    static void DrawLine(const Vector3& start, const Vector3& end, const Color& color = Color::White(),
                         float duration = 0.f, bool depthTest = true);

    void Add(const Vector3& start, const Vector3& end, const Color& color, float duration, bool depthTest);
    const std::vector<DebugLine>& Lines() const { return lines; }
    void Clear() { lines.clear(); }

    void OnFrameStart() override;

private:
    std::vector<DebugLine> lines;
};

} // namespace Engine
