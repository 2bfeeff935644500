/*
 * Finds a letter's model by scanning the list from the front.
 */
#include "NorvixGames/Utilities/ModularTextAsset.h"

Engine::SceneObject* ModularTextAsset::GetCharacter(std::string_view character) const {
    for (auto& entry : characterList)
        if (entry.character == character) return entry.model.Get();
    return nullptr;
}
