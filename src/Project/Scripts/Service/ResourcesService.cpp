/*
 * Keeps item references in the order they were added, without filtering duplicates, and searches
 * them from the front.
 */
#include "Project/Scripts/Service/ResourcesService.h"

#include <algorithm>
#include <string>

namespace Project::Service {

void ResourcesService::AddItems(const std::vector<Item*>& added) {
    for (Item* item : added) items.emplace_back(item);
}

void ResourcesService::RemoveItems(const std::vector<Item*>& removed) {
    std::erase_if(items, [&](const Engine::Ref<Item>& entry) {
        return std::find(removed.begin(), removed.end(), entry.Get()) != removed.end();
    });
}

Item* ResourcesService::FindItem(std::string_view id) const {
    // The reference is tested first so that an empty entry is skipped instead of dereferenced.
    for (const auto& entry : items)
        if (entry && entry->ItemID() == id) return entry.Get();
    throw ItemNotFoundException(std::string(id));
}

} // namespace Project::Service
