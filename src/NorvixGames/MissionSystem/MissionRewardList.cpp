/*
 * Fills a UI list by cloning a template row under the content object for each reward. The clones
 * are remembered, so that the next Initialize can destroy them before it builds its own.
 */
#include "NorvixGames/MissionSystem/MissionRewardList.h"

#include <string>

#include "NorvixGames/Utilities/SceneObjectExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::MissionSystem {

using Utilities::SceneObjectExtensions;

void MissionRewardList::Initialize(const std::vector<IMissionRewardItem*>& rewards) {
    if (!itemTemplate || !content) {
        Engine::Log::Error("'" + Name() + "' needs an item template and a content to list rewards.");
        return;
    }
    Engine::SceneObject* original = itemTemplate->GetSceneObject();
    // A row left in the scene as the template must never show as a row itself.
    if (!SceneObjectExtensions::IsTemplate(original)) original->SetActive(false);

    // A row may already have been destroyed elsewhere, which leaves its reference empty.
    for (auto& row : itemInstances)
        if (row) Engine::Object::Destroy(row->GetSceneObject());
    itemInstances.clear();

    for (auto* reward : rewards) {
        // Null rewards get no row, so row indexes can differ from reward indexes.
        if (!reward) continue;
        auto* row = Engine::SceneObject::Instantiate(itemTemplate.Get(), content->GetSceneObject());
        row->SetText(std::to_string(reward->Amount()));
        row->SetSprite(reward->Sprite());
        // The clone comes from a template that may be inactive, so it is switched on once filled.
        row->GetSceneObject()->SetActive(true);
        itemInstances.emplace_back(row);
    }
}

} // namespace NorvixGames::MissionSystem
