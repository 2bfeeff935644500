#pragma once

namespace Engine {
class SceneObject;
}

namespace Project {

// The actor that executes interaction commands.
class IInteractor {
public:
    virtual ~IInteractor() = default;
    virtual Engine::SceneObject* GetSceneObject() const = 0;
};

} // namespace Project
