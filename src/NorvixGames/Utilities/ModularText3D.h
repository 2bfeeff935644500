#pragma once
#include <string>

#include "NorvixGames/Utilities/ModularTextAsset.h"
#include "engine/core/Component.h"

namespace NorvixGames::Utilities {

// 3D text: one copy of its letter's model per letter, in a row centred on the object. Letters
// are counted in UTF-8 characters; a letter without a model leaves a gap.
class ModularText3D : public Engine::Behaviour {
public:
    const std::string& Text() const { return text; }
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int value);
    float LetterSpace() const { return letterSpace; }
    void SetLetterSpace(float value);
    ModularTextAsset* TextAsset() const { return textAsset.Get(); }
    void SetTextAsset(ModularTextAsset* value) { textAsset = value; }

    // Rebuilds the letters from `value`, cut to the character limit.
    void SetText(std::string value);

    void Awake() override;

    // Scene data read at creation.
    std::string text;
    int characterLimit = 0;
    float letterSpace = 0.f;
    Engine::Ref<ModularTextAsset> textAsset;
};

} // namespace NorvixGames::Utilities
