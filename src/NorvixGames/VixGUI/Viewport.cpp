/*
 * Keeps an ordered list of screens, finds them by pointer or type, and announces additions and
 * removals. Create resolves screen types through ViewportManager before building the viewport, so
 * a lookup that throws leaves none behind. The list holds Refs, so entries are read through Get
 * and tested for null before a screen is waited on.
 */
#include "NorvixGames/VixGUI/Viewport.h"

#include <stdexcept>

#include "NorvixGames/VixGUI/ViewportManager.h"

namespace NorvixGames::VixGUI {

Viewport::Viewport(int sortingOrderStartIndex) : sortingOrderStartIndex(sortingOrderStartIndex) {}

Viewport::Viewport(int sortingOrderStartIndex, const std::vector<UIScreen*>& list)
    : sortingOrderStartIndex(sortingOrderStartIndex), screens(list.begin(), list.end()) {}

std::shared_ptr<Viewport> Viewport::Create(int sortingOrderStartIndex, const std::vector<ScreenType>& screenTypes) {
    std::vector<UIScreen*> list;
    list.reserve(screenTypes.size());
    for (const auto& type : screenTypes) list.push_back(ViewportManager::GetScreen(type));
    return std::make_shared<Viewport>(sortingOrderStartIndex, list);
}

UIScreen* Viewport::Resolve(const ScreenType& type) { return ViewportManager::GetScreen(type); }

int Viewport::IndexOf(const UIScreen* screen) const {
    // The Ref of a destroyed screen reads as null, so a null argument could otherwise match such
    // an entry.
    if (!screen) return -1;
    for (size_t i = 0; i < screens.size(); ++i)
        if (screens[i].Get() == screen) return static_cast<int>(i);
    return -1;
}

void Viewport::Insert(UIScreen* screen, int index) {
    // Comes before the range check: a screen already in the list keeps its place, whatever the
    // index.
    if (Contains(screen)) return;
    // An index equal to the size appends: with three screens, 0 to 3 are accepted.
    if (index < 0 || index > static_cast<int>(screens.size()))
        throw std::invalid_argument("Index out of range");
    screens.insert(screens.begin() + index, Engine::Ref<UIScreen>(screen));
    OnScreenAdded.Raise(screen);
}

bool Viewport::RemoveScreen(UIScreen* screen) {
    int index = IndexOf(screen);
    if (index < 0) return false;
    screens.erase(screens.begin() + index);
    // Raised after the erase, so listeners see the list without the screen.
    OnScreenRemoved.Raise(screen);
    return true;
}

UIScreen* Viewport::GetScreen(const ScreenType& type) const {
    for (const auto& screen : screens)
        if (type.Matches(screen.Get())) return screen.Get();
    return nullptr;
}

// The shared pointer lives in the coroutine's frame and keeps the viewport alive while it waits;
// it is null when no shared_ptr owns the viewport.
Engine::Routine Viewport::WaitScreenAnimations() { return WaitAll(weak_from_this().lock(), this); }

Engine::Routine Viewport::WaitAll(std::shared_ptr<Viewport> keep, Viewport* self) {
    // Goes by index and reads the size anew each round, because the list may change during a wait
    // and would invalidate iterators.
    for (size_t i = 0; i < self->screens.size(); ++i)
        if (UIScreen* screen = self->screens[i].Get()) co_await screen->WaitAnimationComplete();
}

} // namespace NorvixGames::VixGUI
