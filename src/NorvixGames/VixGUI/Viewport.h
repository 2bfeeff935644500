#pragma once
#include <memory>
#include <vector>

#include "NorvixGames/VixGUI/ScreenType.h"
#include "NorvixGames/VixGUI/UIScreen.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace NorvixGames::VixGUI {

// An ordered set of registered screens shown together, bottom first: screen i draws at the
// sorting-order start plus i. Each screen is in the list at most once through these operations.
// Built on demand and handed around by shared pointer (the manager and its history keep them).
class Viewport : public std::enable_shared_from_this<Viewport> {
public:
    using ScreenHandler = Engine::Event<UIScreen*>;
    using ScreenList = std::vector<Engine::Ref<UIScreen>>;

    explicit Viewport(int sortingOrderStartIndex);
    Viewport(int sortingOrderStartIndex, const std::vector<UIScreen*>& screens);

    // The lookups below raise UIScreenNotFoundException for a class with no registered screen.
    template <class T>
    static std::shared_ptr<Viewport> Create(int sortingOrderStartIndex) {
        auto viewport = std::make_shared<Viewport>(sortingOrderStartIndex);
        viewport->template AddScreen<T>();
        return viewport;
    }
    static std::shared_ptr<Viewport> Create(int sortingOrderStartIndex, const std::vector<ScreenType>& screenTypes);
    static std::shared_ptr<Viewport> Create(const std::vector<ScreenType>& screenTypes) { return Create(0, screenTypes); }

    const ScreenList& Screens() const { return screens; }
    int SortingOrderStartIndex() const { return sortingOrderStartIndex; }

    // Raised after a screen was really added or removed.
    ScreenHandler OnScreenAdded;
    ScreenHandler OnScreenRemoved;

    template <class T>
    void AddScreen() { Insert(Resolve(ScreenType::Of<T>()), static_cast<int>(screens.size())); }
    // An index outside 0..Screens().size() is an std::invalid_argument and changes nothing
    // (unless the screen is already in the list, which changes nothing either).
    template <class T>
    void InsertScreen(int index) { Insert(Resolve(ScreenType::Of<T>()), index); }
    // After the first screen of the list that is a previousScreenType; first when there is none.
    template <class T>
    void InsertScreenAfter(const ScreenType& previousScreenType) {
        InsertScreen<T>(IndexOf(GetScreen(previousScreenType)) + 1);
    }
    // Before the first screen of the list that is a nextScreenType; with none, an index error.
    template <class T>
    void InsertScreenBefore(const ScreenType& nextScreenType) {
        InsertScreen<T>(IndexOf(GetScreen(nextScreenType)));
    }

    bool RemoveScreen(UIScreen* screen);
    template <class T>
    bool RemoveScreen() { return RemoveScreen(Resolve(ScreenType::Of<T>())); }

    // The first screen of the list that is a T (its class or derived from it), or null.
    template <class T>
    T* GetScreen() const { return dynamic_cast<T*>(GetScreen(ScreenType::Of<T>())); }
    UIScreen* GetScreen(const ScreenType& type) const;
    bool Contains(const UIScreen* screen) const { return IndexOf(screen) >= 0; }

    // Waits for each screen's animations in list order; the list is read again before each one.
    // A viewport held by shared pointer is kept alive by the wait; any other must outlive it.
    Engine::Routine WaitScreenAnimations();

private:
    static UIScreen* Resolve(const ScreenType& type);
    static Engine::Routine WaitAll(std::shared_ptr<Viewport> keep, Viewport* self);
    int IndexOf(const UIScreen* screen) const;
    void Insert(UIScreen* screen, int index);

    int sortingOrderStartIndex;
    ScreenList screens;
};

} // namespace NorvixGames::VixGUI
