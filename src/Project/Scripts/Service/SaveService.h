#pragma once
#include "NorvixGames/Patterns/IService.h"

namespace Project::Service {

// Raises the global load and save events; loading happens when the service is set up.
class SaveService : public NorvixGames::Patterns::IService {
public:
    void Initialize() override { LoadGame(); }
    void OnInitialized() override {}

    void LoadGame();
    void SaveGame();
};

} // namespace Project::Service
