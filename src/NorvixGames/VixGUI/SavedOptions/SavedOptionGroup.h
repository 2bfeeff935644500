#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::VixGUI {

// Shows, among prepared variants, only those whose type key is the manager's current option,
// while enabled and after every change of the choice (catching up when enabled again).
template <class Manager>
class SavedOptionGroup : public Engine::Behaviour {
public:
    // One variant: the type key it stands for and the object shown for it.
    struct Item {
        std::string type;
        Engine::Ref<Engine::SceneObject> sceneObject;
    };

    void OnEnable() override {
        Manager::OnChange().Add(this, &SavedOptionGroup::Refresh);
        Refresh();
    }
    void OnDisable() override { Manager::OnChange().Remove(this, &SavedOptionGroup::Refresh); }

protected:
    virtual std::vector<Item>& Items() = 0;

    // Without a current option the variants stay as they are.
    void Refresh() {
        const auto* current = Manager::Current();
        if (!current) return;
        for (auto& item : Items())
            if (item.sceneObject) item.sceneObject->SetActive(item.type == current->Key);
    }
};

} // namespace NorvixGames::VixGUI
