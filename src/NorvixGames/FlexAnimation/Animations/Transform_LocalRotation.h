#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/TimeBasedAnimation.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace NorvixGames::FlexAnimation {

// Turns a transform's local rotation to the Euler angles `rotation` (degrees), or by them about the
// target's own axes in relative mode. Progress is clamped to 0..1. Without a target it does nothing.
class Transform_LocalRotation : public TimeBasedAnimation {
public:
    Engine::Vector3 rotation;
    bool relativeMode = false;
    Engine::Ref<Engine::Transform> transform;

    static std::string_view MenuPath() { return "Transform/Local Rotation"; }
    std::string Title() const override;
    std::unique_ptr<AnimationBase> Clone() const override {
        return std::make_unique<Transform_LocalRotation>(*this);
    }

protected:
    void OnPlay() override;
    void OnProgress(float progress) override;

    Engine::Quaternion startRotation;
    Engine::Quaternion endRotation;

private:
    // A component reads by the name of its scene object.
    std::string GetName() const { return TargetName(transform); }
};

} // namespace NorvixGames::FlexAnimation
