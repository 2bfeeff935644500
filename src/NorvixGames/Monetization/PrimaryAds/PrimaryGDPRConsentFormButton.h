#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::Monetization::PrimaryAds {

// A settings button that reopens the consent SDK's privacy-options form. Its wrapper shows only
// while privacy options are required, tested when enabled and after every consent update.
class PrimaryGDPRConsentFormButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> buttonWrapper;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Refresh();
    Engine::Event<>::Token consentToken = 0;
};

} // namespace NorvixGames::Monetization::PrimaryAds
