#pragma once
#include "NorvixGames/Patterns/SingletonComponent.h"

namespace NorvixGames::Patterns {

// A singleton component whose registered instance survives scene loads.
template <class T>
class PersistentSingletonComponent : public SingletonComponent<T> {
protected:
    void OnCreated() override {
        SingletonComponent<T>::OnCreated();
        if (this->IsActiveInstance()) Engine::SceneObject::DontDestroyOnLoad(this->GetSceneObject());
    }
};

} // namespace NorvixGames::Patterns
