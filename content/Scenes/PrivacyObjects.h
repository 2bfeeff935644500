#pragma once

namespace Engine {
class SceneObject;
class Button;
} // namespace Engine

namespace Content {

// The first scene's consent step with the game's links.
void BuildPrivacyManager();
// The settings button that reopens the consent dialog, with its wrapper, under `parent`.
Engine::Button* BuildGDPRConsentFormButton(Engine::SceneObject* parent);

} // namespace Content
