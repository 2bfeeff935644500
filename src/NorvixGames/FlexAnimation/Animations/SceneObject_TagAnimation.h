#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "NorvixGames/FlexAnimation/AnimationBase.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::FlexAnimation {

// Sets a scene object's tag when the clock reaches the delay. Without a target it does nothing.
class SceneObject_TagAnimation : public AnimationBase {
public:
    std::string tag;
    Engine::Ref<Engine::SceneObject> sceneObject;

    static std::string_view MenuPath() { return "SceneObject/Tag"; }
    std::string Title() const override;
    std::unique_ptr<AnimationBase> Clone() const override {
        return std::make_unique<SceneObject_TagAnimation>(*this);
    }

protected:
    void OnPlay() override;

private:
    std::string GetSceneObjectName() const { return TargetName(sceneObject); }
};

} // namespace NorvixGames::FlexAnimation
