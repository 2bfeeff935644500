#pragma once
#include <optional>

#include "NorvixGames/VixGUI/UIScreen.h"
#include "engine/core/SceneObject.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/localization/LocalizedString.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace NorvixGames::VixGUI {

// Points a tap marker at an object in the world, with an optional hint text.
class TapTutorialScreen : public UIScreen {
public:
    Engine::Ref<Engine::RectTransform> tapTutorial;
    Engine::Ref<Engine::SceneObject> textBox;
    Engine::Ref<Engine::LocalizeStringEvent> localizeText;
    Engine::Ref<Engine::Transform> tapDestination;
    Engine::Ref<Engine::Camera> mainCamera;

    // With no text the hint box hides.
    void SetText(const std::optional<Engine::LocalizedString>& text);
    void SetDestination(Engine::Transform* destination) { tapDestination = destination; }

    void Update() override;

protected:
    void OnCreated() override;
};

} // namespace NorvixGames::VixGUI
