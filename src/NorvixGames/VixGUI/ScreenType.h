#pragma once
#include <type_traits>
#include <typeinfo>

namespace NorvixGames::VixGUI {

class UIScreen;

// A screen class chosen at run time. A screen matches when its class is this class or derives
// from it, the same test a lookup by template argument makes.
class ScreenType {
public:
    template <class T>
    static ScreenType Of() {
        static_assert(std::is_base_of_v<UIScreen, T>, "a screen type must derive from UIScreen");
        return ScreenType(typeid(T), [](const UIScreen* screen) { return dynamic_cast<const T*>(screen) != nullptr; });
    }

    bool Matches(const UIScreen* screen) const { return screen && test(screen); }
    const std::type_info& Info() const { return *info; }

    friend bool operator==(const ScreenType& a, const ScreenType& b) { return *a.info == *b.info; }

private:
    using Test = bool (*)(const UIScreen*);
    ScreenType(const std::type_info& info, Test test) : info(&info), test(test) {}

    const std::type_info* info;
    Test test;
};

} // namespace NorvixGames::VixGUI
