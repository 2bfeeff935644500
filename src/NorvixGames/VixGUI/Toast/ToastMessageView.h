#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/RichText.h"

namespace NorvixGames::VixGUI {

// One shown toast: its text, and its own end after its duration.
class ToastMessageView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RichText> messageText;

    void Initialize(const std::string& message, float duration);
};

} // namespace NorvixGames::VixGUI
