/*
 * Builds a row of letter models under the object. The setters for the limit and the spacing, and
 * Awake, go through SetText, which destroys the old children and lays the row out anew.
 */
#include "NorvixGames/Utilities/ModularText3D.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Utf8.h"

namespace NorvixGames::Utilities {

namespace {
// The text's letters; a byte that starts no valid sequence counts as a letter of its own.
std::vector<std::string> Letters(const std::string& text) {
    std::vector<std::string> letters;
    for (size_t i = 0; i < text.size();) {
        size_t n = std::max<size_t>(Engine::Utf8::SequenceLength(text, i), 1);
        letters.push_back(text.substr(i, n));
        i += n;
    }
    return letters;
}
} // namespace

// SetText stores the text already cut, so raising the limit later does not bring back letters
// dropped before.
void ModularText3D::SetCharacterLimit(int value) {
    characterLimit = value;
    SetText(text);
}

void ModularText3D::SetLetterSpace(float value) {
    letterSpace = value;
    SetText(text);
}

void ModularText3D::Awake() { SetText(text); }

// The value is a copy because callers pass the member `text` itself, which is cleared below.
void ModularText3D::SetText(std::string value) {
    auto* transform = GetTransform();
    // Going from the last child to the first keeps the remaining indices valid even if a child
    // leaves the list at once. This removes all children, not just letters.
    for (size_t i = transform->ChildCount(); i-- > 0;) Engine::Object::Destroy(transform->GetChild(i)->GetSceneObject());

    auto letters = Letters(value);
    // A negative limit counts as 0, which leaves no letters.
    size_t keep = std::min(letters.size(), static_cast<size_t>(std::max(characterLimit, 0)));
    letters.resize(keep);
    text.clear();
    for (auto& letter : letters) text += letter;

    const float n = static_cast<float>(keep);
    for (size_t i = 0; i < keep; ++i) {
        if (letters[i] == " " || !textAsset) continue;
        auto* model = textAsset->GetCharacter(letters[i]);
        if (!model) continue;
        auto* copy = Engine::SceneObject::Instantiate(model, GetSceneObject());
        // Each letter sits in the middle of its slot: three letters with a spacing of 2 land at
        // -2, 0 and 2. The slot follows from the index, so skipped letters still take up room.
        float x = letterSpace * (static_cast<float>(i) + 0.5f) - letterSpace * n / 2.f;
        copy->GetTransform()->SetLocalPosition({x, 0.f, 0.f});
    }
}

} // namespace NorvixGames::Utilities
