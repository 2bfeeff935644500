#pragma once
#include <memory>
#include <vector>

#include "NorvixGames/VixGUI/ScreenType.h"
#include "NorvixGames/VixGUI/Viewport.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace NorvixGames::VixGUI {

// A button that opens a viewport of the screens its subclass names, with history. The screens are
// looked up at the first click, once the registry is filled.
class UIScreenButton : public Engine::Behaviour {
public:
    void Awake() final { OnCreated(); }
    void OnDestroy() override;

protected:
    // The screen classes of the viewport, bottom first.
    virtual std::vector<ScreenType> ScreenTypes() const = 0;
    virtual void OnCreated();
    // A class without a registered screen logs UIScreenNotFoundException and opens nothing; the
    // next click tries again.
    virtual void OnClicked();

    std::shared_ptr<Viewport> viewport;

private:
    Engine::Ref<Engine::Button> button;
};

} // namespace NorvixGames::VixGUI
