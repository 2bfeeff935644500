#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::Monetization {

// A settings button that reopens the consent dialog. Hidden outside the data-protection rules'
// reach and in a build whose first scene holds no consent step.
class GDPRConsentFormButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> buttonWrapper;

    void Awake() override;
};

} // namespace NorvixGames::Monetization
