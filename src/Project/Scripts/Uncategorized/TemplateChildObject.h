#pragma once
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class SceneObject;
}

// Makes an object template by address its own child while enabled, at its own pose, and gives it
// back when disabled.
class TemplateChildObject : public Engine::Behaviour {
public:
    // Scene data.
    Engine::TemplateReference childTemplate;

    const Engine::TemplateReference& Template() const { return childTemplate; }
    // The child made from the template, or null while it is on its way (or failed).
    Engine::SceneObject* Instance() const { return instance.Get(); }
    const Engine::AssetHandle<Engine::Ref<Engine::SceneObject>>& Operation() const { return operation; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::SceneObject> instance;
    Engine::AssetHandle<Engine::Ref<Engine::SceneObject>> operation;
};
