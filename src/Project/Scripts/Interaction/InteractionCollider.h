#pragma once
#include "engine/core/Component.h"

namespace Project {

class Interactable;

// Marks a collider as a way to its interactable.
class InteractionCollider : public Engine::Component {
public:
    Interactable* Source() const { return source.Get(); }
    void Initialize(Interactable* value);

private:
    friend class Interactable;
    Engine::Ref<Interactable> source;
};

} // namespace Project
