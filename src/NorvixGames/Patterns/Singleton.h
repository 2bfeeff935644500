#pragma once
#include <memory>

namespace NorvixGames::Patterns {

// A plain object created on first access with T's parameterless constructor.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!instance) instance = std::make_unique<T>();
        return *instance;
    }

private:
    static inline std::unique_ptr<T> instance;
};

} // namespace NorvixGames::Patterns
