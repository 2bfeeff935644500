#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "NorvixGames/VixGUI/MultiSwitch/Pagination.h"
#include "NorvixGames/VixGUI/MultiSwitch/PaginationItem.h"
#include "NorvixGames/VixGUI/MultiSwitch/TextMultiSwitch.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"

namespace NorvixGames::VixGUI::Testing {

using Switches = std::vector<std::pair<std::string, int>>;

// A text switch with its strip, buttons and text element, made as a scene makes it: every field is
// set before the components are created. `extra` adds more to the switch's object meanwhile.
struct SwitchRig {
    Engine::SceneObject* object = nullptr;
    TextMultiSwitch* multiSwitch = nullptr;
    Pagination* pagination = nullptr;
    Engine::Button* previous = nullptr;
    Engine::Button* next = nullptr;
    Engine::RichText* text = nullptr;
    // Every OnSwitch, from creation on.
    Switches switches;

    struct Options {
        std::vector<std::string> values;
        int defaultValue = 0;
        bool isLoop = false;
        // A dot inside the strip instead of a stored template.
        bool liveItem = false;
        std::function<void(Engine::SceneObject*)> extra;
    };

    explicit SwitchRig(Options options) {
        auto& runtime = Engine::Runtime::Current();
        runtime.SuspendAwakeForTest();
        object = Engine::SceneObject::Create("Switch");
        text = Engine::SceneObject::Create("Value", object)->AddComponent<Engine::RichText>();
        previous = Engine::SceneObject::Create("Previous", object)->AddComponent<Engine::Button>();
        next = Engine::SceneObject::Create("Next", object)->AddComponent<Engine::Button>();
        auto* strip = Engine::SceneObject::Create("Pagination", object);
        pagination = strip->AddComponent<Pagination>();
        auto* dot = options.liveItem ? Engine::SceneObject::Create("Dot", strip) : Engine::SceneObject::CreateTemplate("Dot");
        auto* item = dot->AddComponent<PaginationItem>();
        item->selected = Engine::SceneObject::Create("On", dot);
        item->notSelected = Engine::SceneObject::Create("Off", dot);
        pagination->item = item;
        multiSwitch = object->AddComponent<TextMultiSwitch>();
        multiSwitch->values = options.values;
        multiSwitch->defaultValue = options.defaultValue;
        multiSwitch->isLoop = options.isLoop;
        multiSwitch->pagination = pagination;
        multiSwitch->previousButton = previous;
        multiSwitch->nextButton = next;
        multiSwitch->valueText = text;
        multiSwitch->OnSwitch.Add([this](const std::string& value, int index) { switches.emplace_back(value, index); });
        if (options.extra) options.extra(object);
        runtime.ResumeAwakeForTest();
    }

    SwitchRig(const SwitchRig&) = delete;
    SwitchRig& operator=(const SwitchRig&) = delete;

    Switches Take() { return std::exchange(switches, {}); }
    // Index of the dot that shows as selected; -1 when none, -2 when several.
    int SelectedDot() const {
        int found = -1;
        const auto& dots = pagination->Indicators();
        for (size_t i = 0; i < dots.size(); ++i)
            if (dots[i]->selected->ActiveSelf()) found = found == -1 ? static_cast<int>(i) : -2;
        return found;
    }
};

} // namespace NorvixGames::VixGUI::Testing
