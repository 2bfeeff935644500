#pragma once

namespace Engine {

// Implemented by behaviours that want to know when a joint on their object breaks. The notice
// comes right after the physics step that broke it; the joint is destroyed at the end of the frame.
class IJointBreakHandler {
public:
    virtual ~IJointBreakHandler() = default;
    // `breakForce` is the force (newtons) the joint carried in the step that broke it.
    virtual void OnJointBreak(float breakForce) = 0;
};

} // namespace Engine
