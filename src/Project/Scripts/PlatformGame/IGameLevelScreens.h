#pragma once
#include <memory>
#include <utility>

namespace Project {

class GameLevel;

// The screens the levels drive: the play screen (opened when a level starts, and its parking
// progress circle) and the level-complete screen. The interface layer registers its
// implementation; the levels only talk to this.
class IGameLevelScreens {
public:
    virtual ~IGameLevelScreens() = default;

    // Opens the play screen, the current viewport recorded for going back.
    virtual void OpenPlayMenu() = 0;
    // Shows (`enable`) or hides the play screen's circle and sets its fill to `value`.
    virtual void SetCircleProgressBar(float value, bool enable) = 0;
    // Opens the level-complete screen, then fills it for `level`.
    virtual void OpenLevelComplete(GameLevel& level) = 0;

    // The registered screens; none until the interface layer registers them.
    static IGameLevelScreens* Current() { return current.get(); }
    static void SetCurrent(std::shared_ptr<IGameLevelScreens> screens) { current = std::move(screens); }

private:
    static inline std::shared_ptr<IGameLevelScreens> current;
};

} // namespace Project
