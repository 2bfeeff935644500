/*
 * Stores debug lines with their expiry time and frame, and drops the outdated ones at the start of
 * a frame.
 */
#include "engine/render/DebugLines.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace Engine {

void DebugLines::DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration,
                          bool depthTest) {
    if (!Runtime::Exists()) return;
    Runtime::Current().GetService<DebugLines>().Add(start, end, color, duration, depthTest);
}

void DebugLines::Add(const Vector3& start, const Vector3& end, const Color& color, float duration, bool depthTest) {
    auto& runtime = Runtime::Current();
    double lifetime = duration > 0.f ? duration : 0.0;
    lines.push_back({start, end, color, duration, depthTest, runtime.time + lifetime, runtime.frameCount});
}

void DebugLines::OnFrameStart() {
    if (lines.empty()) return;
    auto& runtime = Runtime::Current();
    double now = runtime.time;
    uint64_t frame = runtime.frameCount;
    // Both conditions must hold. A line of duration 0 added in frame 10 at time 2.0 survives frame
    // 10 and goes at the start of frame 11, even if scaled time stands still.
    std::erase_if(lines, [now, frame](const DebugLine& line) { return line.Frame < frame && line.Expires <= now; });
}

} // namespace Engine
