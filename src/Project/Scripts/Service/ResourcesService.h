#pragma once
#include <string_view>
#include <vector>

#include "NorvixGames/Patterns/IService.h"
#include "Project/Scripts/Uncategorized/Item.h"
#include "engine/core/Object.h"

namespace Project::Service {

// The registry of the items in play, found by identifier.
class ResourcesService : public NorvixGames::Patterns::IService {
public:
    void Initialize() override { items.clear(); }
    void OnInitialized() override {}

    void AddItems(const std::vector<Item*>& added);
    // Removes every registered entry of each given item.
    void RemoveItems(const std::vector<Item*>& removed);
    // The first live item with that identifier; throws ItemNotFoundException when there is none.
    Item* FindItem(std::string_view id) const;

    const std::vector<Engine::Ref<Item>>& Items() const { return items; }

private:
    std::vector<Engine::Ref<Item>> items;
};

} // namespace Project::Service
