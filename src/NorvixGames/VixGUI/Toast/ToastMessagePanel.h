#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/LayoutGroup.h"

namespace NorvixGames::VixGUI {

class ToastMessageView;

// Shows toasts as copies of its template, arranged by its layout group; takes part while enabled.
class ToastMessagePanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::LayoutGroup> messageContent;
    // A scene object inside the panel (hidden at creation) or a stored template.
    Engine::Ref<ToastMessageView> messageTemplate;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // A duration that is not a positive number shows nothing.
    void ShowMessage(const std::string& message, float duration);
};

} // namespace NorvixGames::VixGUI
