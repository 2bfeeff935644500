#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/AnimationBase.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::FlexAnimation {

// Switches a scene object on or off when the clock reaches the delay. Without a target it does
// nothing.
class SceneObject_SetActiveAnimation : public AnimationBase {
public:
    bool setActive = false;
    Engine::Ref<Engine::SceneObject> sceneObject;

    static std::string_view MenuPath() { return "SceneObject/Set Active"; }
    std::string Title() const override;
    std::unique_ptr<AnimationBase> Clone() const override {
        return std::make_unique<SceneObject_SetActiveAnimation>(*this);
    }

protected:
    void OnPlay() override;

private:
    std::string GetSceneObjectName() const { return TargetName(sceneObject); }
};

} // namespace NorvixGames::FlexAnimation
