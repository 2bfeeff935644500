#pragma once

namespace Engine {

// A service of the runtime (physics, input, rendering, ...), called at its moments of the frame.
// Created on first use through Runtime::GetService<T>() and owned by the runtime.
class RuntimeService {
public:
    virtual ~RuntimeService() = default;
    // Lower runs first within a phase.
    virtual int Priority() const { return 0; }
    virtual void OnFrameStart() {}
    // After FixedUpdate of one physics step: simulate, then deliver contacts.
    virtual void OnFixedStep(float) {}
    virtual void OnInputUpdate() {}
    // After LateUpdate: animation, tweens, cameras.
    virtual void OnLateFrame() {}
    virtual void OnRender() {}
    virtual void OnEndOfFrame() {}
};

} // namespace Engine
