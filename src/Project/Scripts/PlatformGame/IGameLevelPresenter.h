#pragma once
#include <memory>
#include <utility>

namespace Project {

class IGameLevel;

// What the levels show through the screens: the play screen (opened when a level starts, and
// its parking progress circle) and the level-complete screen. The interface layer registers its
// implementation; the levels only talk to this.
class IGameLevelPresenter {
public:
    virtual ~IGameLevelPresenter() = default;

    // Opens the play screen, the current viewport recorded for going back.
    virtual void OpenPlayMenu() = 0;
    // Shows (`enable`) or hides the play screen's circle and sets its fill to `value`.
    virtual void SetCircleProgressBar(float value, bool enable) = 0;
    // Opens the level-complete screen, then fills it for `level`.
    virtual void OpenLevelComplete(IGameLevel& level) = 0;

    // The registered presenter; none until the interface layer registers one.
    static IGameLevelPresenter* Current() { return current.get(); }
    static void SetCurrent(std::shared_ptr<IGameLevelPresenter> presenter) { current = std::move(presenter); }

private:
    static inline std::shared_ptr<IGameLevelPresenter> current;
};

} // namespace Project
