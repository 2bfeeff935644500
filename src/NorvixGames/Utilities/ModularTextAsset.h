#pragma once
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/SceneObject.h"

// A letter set for 3D text: one object template per letter.
class ModularTextAsset : public Engine::Asset {
public:
    struct Character {
        // One letter, as UTF-8 text.
        std::string character;
        Engine::Ref<Engine::SceneObject> model;
    };

    using Engine::Asset::Asset;

    std::vector<Character> characterList;

    // The model of the first entry whose letter equals `character` exactly, or null.
    Engine::SceneObject* GetCharacter(std::string_view character) const;
};
