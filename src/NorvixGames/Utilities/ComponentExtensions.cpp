/*
 * Finds an object's localized-text binding or adds one wired to its text element. RichText is
 * tried first, so an object with both kinds has only that one written.
 */
#include "NorvixGames/Utilities/ComponentExtensions.h"

#include "engine/localization/LocalizeStringEvent.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace NorvixGames::Utilities {

using Engine::LocalizeStringEvent;

LocalizeStringEvent* ComponentExtensions::GetOrAddLocalizedTextEvent(Engine::SceneObject* sceneObject) {
    // An existing binding is returned untouched, so repeated calls don't stack up listeners; it
    // also isn't wired to a text element added later.
    if (auto* found = sceneObject->GetComponent<LocalizeStringEvent>()) return found;
    auto* binding = sceneObject->AddComponent<LocalizeStringEvent>();
    // A persistent entry: a copy of the object keeps writing into its own text.
    if (auto* rich = sceneObject->GetComponent<Engine::RichText>())
        binding->OnUpdateString.AddPersistentListener(rich, &Engine::RichText::SetText);
    else if (auto* text = sceneObject->GetComponent<Engine::Text>())
        binding->OnUpdateString.AddPersistentListener(text, &Engine::Text::SetText);
    return binding;
}

LocalizeStringEvent* ComponentExtensions::GetOrAddLocalizedTextEvent(const Engine::Component* component) {
    return GetOrAddLocalizedTextEvent(component->GetSceneObject());
}

} // namespace NorvixGames::Utilities
