#pragma once
#include <vector>

#include "NorvixGames/MissionSystem/IMissionRewardItem.h"
#include "NorvixGames/VixGUI/Controls/LabeledImage.h"
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace NorvixGames::MissionSystem {

// A list with one row per reward: its amount and its icon.
class MissionRewardList : public Engine::Behaviour {
public:
    Engine::Ref<VixGUI::LabeledImage> itemTemplate;
    Engine::Ref<Engine::RectTransform> content;

    const std::vector<Engine::Ref<VixGUI::LabeledImage>>& ItemInstances() const { return itemInstances; }

    // Replaces the rows of the last call with one row per reward, in order.
    void Initialize(const std::vector<IMissionRewardItem*>& rewards);

private:
    std::vector<Engine::Ref<VixGUI::LabeledImage>> itemInstances;
};

} // namespace NorvixGames::MissionSystem
