/*
 * Keeps one dot per page and the current page index. SelectPage is the one place that sets the
 * index, updates the dots and raises OnPageChange; NextPage and PreviousPage work out a target and
 * go through it. Adding a page does not set the dots' looks, so callers set the count first and
 * select afterwards.
 */
#include "NorvixGames/VixGUI/MultiSwitch/Pagination.h"

#include <algorithm>

#include "NorvixGames/Utilities/SceneObjectExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::VixGUI {

void Pagination::Initialize() {
    if (isInitialized) return;
    indicators.clear();
    if (!item)
        Engine::Log::Error("'" + Name() + "' has no pagination item.");
    else if (!Utilities::SceneObjectExtensions::IsTemplate(item->GetSceneObject()))
        item->GetSceneObject()->SetActive(false);
    // Set even without an item, so this error is logged only once.
    isInitialized = true;
}

void Pagination::SetPageCount(int pageCount) {
    while (PageCount() < pageCount) {
        const int before = PageCount();
        AddPage();
        // Without an item AddPage adds nothing, and the loop would never end.
        if (PageCount() == before) return;
    }
    while (PageCount() > pageCount && PageCount() > 0) RemovePage(PageCount() - 1);
}

void Pagination::AddPage() {
    if (!item) {
        Engine::Log::Error("'" + Name() + "' has no pagination item.");
        return;
    }
    auto* indicator = Engine::SceneObject::Instantiate(item.Get(), GetSceneObject());
    // A clone of the template that Initialize hid would otherwise stay hidden.
    indicator->GetSceneObject()->SetActive(true);
    indicators.emplace_back(indicator);
}

void Pagination::AddPage(int count) {
    for (int i = 0; i < count; ++i) AddPage();
}

void Pagination::RemovePage(int page) {
    if (page < 0 || page >= PageCount()) return;
    if (page == currentPage) SelectPage(page);
    // The notice may have changed the strip.
    if (page >= PageCount()) return;
    // A copy, because erase drops the list's reference before the object is destroyed.
    auto indicator = indicators[static_cast<size_t>(page)];
    indicators.erase(indicators.begin() + page);
    if (indicator) Engine::Object::Destroy(indicator->GetSceneObject());
}

void Pagination::SelectPage(int page) {
    // With 3 pages, -2 gives 0 and 7 gives min(7, 2) = 2. Without pages, 0 gives min(0, -1) = -1.
    currentPage = page < 0 ? 0 : std::min(page, PageCount() - 1);
    for (int i = 0; i < PageCount(); ++i)
        if (auto& indicator = indicators[static_cast<size_t>(i)]) indicator->SetStatus(i == currentPage);
    OnPageChange.Raise();
}

void Pagination::NextPage() {
    if (PageCount() == 0) return;
    if (!isLoop && currentPage >= PageCount() - 1) return;
    // With 3 pages and loop, page 2 leads to (2 + 1) % 3 = 0; the first check keeps the divisor
    // from being 0.
    SelectPage((currentPage + 1) % PageCount());
}

void Pagination::PreviousPage() {
    int target = currentPage - 1;
    if (target < 0 && isLoop) target = PageCount() - 1;
    // The target is still -1 on page 0 without loop, or with loop and no pages; max makes it 0.
    SelectPage(std::max(target, 0));
}

} // namespace NorvixGames::VixGUI
