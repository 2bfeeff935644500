#pragma once
#include <string>
#include <vector>

#include "NorvixGames/VixGUI/Localization/LocalizationManager.h"
#include "NorvixGames/VixGUI/MultiSwitch/TextMultiSwitch.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::VixGUI {

// Lets the player step through a manager's options on the TextMultiSwitch of its object, by
// their display texts in the current language. Every build, on its first frame and after every
// language change, shows the current option (the first one when it is not in the list) and so
// saves it again.
template <class Manager>
class SavedOptionSwitch : public Engine::Behaviour {
public:
    using Option = typename Manager::Option;

    Engine::Ref<TextMultiSwitch> multiSwitch;
    // The options the switch was last built from.
    std::vector<Option> options;

    void Initialize() {
        if (!multiSwitch) return;
        options = Manager::GetOptions();
        std::vector<std::string> texts;
        texts.reserve(options.size());
        for (const auto& option : options) texts.push_back(option.DisplayText.GetLocalizedString());
        int position = -1;
        if (const Option* current = Manager::Current())
            for (size_t i = 0; i < options.size(); ++i)
                if (options[i].Key == current->Key) {
                    position = static_cast<int>(i);
                    break;
                }
        multiSwitch->Initialize(texts, position);
    }

    void Start() override {
        multiSwitch = GetComponent<TextMultiSwitch>();
        if (!multiSwitch) {
            Engine::Log::Error("'" + Name() + "' needs a TextMultiSwitch on its object.");
            return;
        }
        multiSwitch->OnSwitch.Add(this, &SavedOptionSwitch::OnSwitch);
        LocalizationManager::OnLocaleChange().Add(this, &SavedOptionSwitch::Initialize);
        Initialize();
    }

    void OnDestroy() override {
        LocalizationManager::OnLocaleChange().Remove(this, &SavedOptionSwitch::Initialize);
        if (multiSwitch) multiSwitch->OnSwitch.Remove(this, &SavedOptionSwitch::OnSwitch);
    }

private:
    void OnSwitch(const std::string&, int index) {
        if (index < 0 || index >= static_cast<int>(options.size())) return;
        // A copy: the change notice may rebuild the list.
        const Option chosen = options[static_cast<size_t>(index)];
        Manager::SetCurrent(chosen);
    }
};

} // namespace NorvixGames::VixGUI
