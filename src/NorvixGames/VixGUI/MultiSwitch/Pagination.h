#pragma once
#include <vector>

#include "NorvixGames/VixGUI/MultiSwitch/PaginationItem.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace NorvixGames::VixGUI {

// A strip of page dots, one per page, made from the `item` template under the strip's own object.
class Pagination : public Engine::Behaviour {
public:
    // The indicator template: a stored template, or an object inside the strip that is hidden.
    Engine::Ref<PaginationItem> item;

    // Raised by every SelectPage.
    Engine::Event<> OnPageChange;

    bool IsLoop() const { return isLoop; }
    void SetIsLoop(bool value) { isLoop = value; }
    int CurrentPage() const { return currentPage; }
    int PageCount() const { return static_cast<int>(indicators.size()); }
    bool IsInitialized() const { return isInitialized; }
    const std::vector<Engine::Ref<PaginationItem>>& Indicators() const { return indicators; }

    // Only the first call acts.
    void Initialize();
    // Adds pages at the end, or removes them from the last one down.
    void SetPageCount(int pageCount);
    void AddPage();
    void AddPage(int count);
    // An index that names no page changes nothing.
    void RemovePage(int page);
    // CurrentPage is 0 below 0, else at most PageCount - 1 (so -1 without pages); the dot of the
    // current page shows as selected.
    void SelectPage(int page);
    // Without loop, nothing on the last page; with no pages, nothing at all.
    void NextPage();
    // Without loop, page 0 is selected again (and notified) on page 0.
    void PreviousPage();

private:
    bool isLoop = false;
    std::vector<Engine::Ref<PaginationItem>> indicators;
    int currentPage = 0;
    bool isInitialized = false;
};

} // namespace NorvixGames::VixGUI
