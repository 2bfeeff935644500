#pragma once
#include <vector>

#include "NorvixGames/VixGUI/Toggle/Toggle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace NorvixGames::VixGUI {

// Keeps exactly one of the toggles on its object and its active descendants on. Created before
// the components of default order.
class ToggleGroup : public Engine::Behaviour {
public:
    static constexpr int ExecutionOrder = -1;

    // The active option's index, after every switch-on of an option (not at creation).
    Engine::Event<int> OnOptionChanged;

    const std::vector<Engine::Ref<Toggle>>& Options() const { return options; }
    // Position of the active option; -1 when none.
    int ActiveOption() const;
    // Switches that option on; an index that names no option throws std::out_of_range.
    void SetOption(int option);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnOptionSwitchOn();
    void OnOptionSwitchOff();
    Toggle* FirstOn() const;

    std::vector<Engine::Ref<Toggle>> options;
    Engine::Ref<Toggle> activeOption;
};

} // namespace NorvixGames::VixGUI
