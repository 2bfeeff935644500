#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/TimeBasedAnimation.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace NorvixGames::FlexAnimation {

// Moves a transform's world position to `position`, or by it in relative mode. Progress is clamped to 0..1, so an
// overshooting curve stops at the end points. Without a target it does nothing.
class Transform_Position : public TimeBasedAnimation {
public:
    Engine::Vector3 position;
    bool relativeMode = false;
    Engine::Ref<Engine::Transform> transform;

    static std::string_view MenuPath() { return "Transform/Position"; }
    std::string Title() const override;
    std::unique_ptr<AnimationBase> Clone() const override {
        return std::make_unique<Transform_Position>(*this);
    }

protected:
    void OnPlay() override;
    void OnProgress(float progress) override;

    Engine::Vector3 startPosition;
    Engine::Vector3 endPosition;

private:
    // A component reads by the name of its scene object.
    std::string GetName() const { return TargetName(transform); }
};

} // namespace NorvixGames::FlexAnimation
