#pragma once
#include <string>

#include "NorvixGames/VixGUI/ProgressBar/ProgressBarBase.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace NorvixGames::VixGUI {

// Turns a bar's drawn value into text: prefix, the value with group separators and `decimals`
// places, suffix.
class UIProgressTextEvent : public Engine::Behaviour {
public:
    std::string prefix;
    std::string suffix;
    int decimals = 0;
    Engine::Ref<ProgressBarBase> progressBar;
    Engine::NoticeList<const std::string&> updateText;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnProgressUpdate(float progress);
};

} // namespace NorvixGames::VixGUI
