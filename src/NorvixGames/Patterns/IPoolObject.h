#pragma once

namespace NorvixGames::Patterns {

class SceneObjectPool;

// Implemented by a component on a pooled object to hear about its pool's moves.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual void OnCreate(SceneObjectPool& pool) = 0;
    virtual void OnPop() = 0;
    virtual void OnPush() = 0;
};

} // namespace NorvixGames::Patterns
