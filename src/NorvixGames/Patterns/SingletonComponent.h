#pragma once
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::Patterns {

// One live instance per class T (T derives from SingletonComponent<T>). The first instance created
// registers itself and becomes a root object; any later one destroys its whole object.
template <class T>
class SingletonComponent : public Engine::Behaviour {
public:
    static T* Instance() { return instance.Get(); }
    static bool HasInstance() { return static_cast<bool>(instance); }

    // Finishes on the first frame check at which an instance exists.
    static Engine::Routine WaitInstance() {
        while (!HasInstance()) co_await Engine::NextFrame{};
    }

    void Awake() final { OnCreated(); }

protected:
    bool IsActiveInstance() const { return isActiveInstance; }

    // The creation step; overrides call the base step.
    virtual void OnCreated() { InitializeSingleton(); }

private:
    void InitializeSingleton() {
        if (!instance) {
            GetTransform()->SetParent(nullptr, true);
            instance = static_cast<T*>(this);
            isActiveInstance = true;
        } else if (instance.Get() != this) {
            Engine::Object::Destroy(GetSceneObject());
        }
    }

    static inline Engine::Ref<T> instance;
    bool isActiveInstance = false;
};

} // namespace NorvixGames::Patterns
