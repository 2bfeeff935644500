#pragma once
#include <optional>
#include <string>

#include "NorvixGames/QuickDatabase/ISaveLoad.h"
#include "engine/core/Component.h"
#include "engine/core/Json.h"

namespace NorvixGames::AssetExtensions {

// Whether a building system placed its initial part.
struct InitialBuildingPartData {
    bool IsPlaced = false;
    ENGINE_FIELDS(IsPlaced)
};

// The building system's record holder for its initial shelves; nothing saves or loads it yet.
class InitialBuildingPart : public Engine::Behaviour, public QuickDatabase::ISaveLoad<InitialBuildingPartData> {
public:
    InitialBuildingPartData data;

    std::string SaveKey() const override { return "initial_shelves"; }
    InitialBuildingPartData OnSave() override { return data; }
    void OnLoad(std::optional<InitialBuildingPartData> loaded) override {
        if (loaded) data = *loaded;
    }
    void Initialize() {}
};

// Marks the object of a building system's save step.
class BuildingSaveLoad : public Engine::Behaviour {};

} // namespace NorvixGames::AssetExtensions
