#pragma once

namespace NorvixGames::Patterns {

// A service of the service locator: set up before and told after its registration.
class IService {
public:
    virtual ~IService() = default;
    virtual void Initialize() = 0;
    virtual void OnInitialized() = 0;
};

} // namespace NorvixGames::Patterns
