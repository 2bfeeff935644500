#pragma once
#include <optional>
#include <string>
#include <vector>

#include "NorvixGames/FlexAnimation/Animations/PanelGroup_FadeAnimation.h"
#include "NorvixGames/FlexAnimation/Animations/SceneObject_SetActiveAnimation.h"
#include "NorvixGames/FlexAnimation/FlexAnimator.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UI.h"

namespace Engine {
class Button;
class Canvas;
class Component;
class ControlsSlider;
class Image;
class RectTransform;
class Slider;
class Text;
} // namespace Engine

namespace NorvixGames::VixGUI {
class TextMultiSwitch;
}

namespace Content {

// The building blocks of the interface's screens, all in the UI theme's look.
class ScreenKit {
public:
    static constexpr float FadeDuration = 0.25f;
    // Every screen is laid out on a canvas of this height, its width following the window's shape:
    // the narrowest window the layouts are made for (3:2) gives 1080 wide.
    static constexpr float ReferenceWidth = 1280.f;
    static constexpr float ReferenceHeight = 720.f;
    static constexpr float MinimumLayoutWidth = 1080.f;

    // Scales a screen-space canvas with the window as every game canvas is.
    static Engine::Canvas* ScaleWithScreen(Engine::Canvas* canvas);
    // Screen pixels per canvas unit of such a canvas at the current screen size.
    static float ScaleFactor();

    // The rectangle of a UI component's object.
    static Engine::RectTransform* RectOf(const Engine::Component* component);
    // A rectangle filling its parent.
    static Engine::RectTransform* Stretched(const std::string& name, Engine::SceneObject* parent);
    // Anchored at one point of the parent (0..1 each way), its pivot there too, offset in pixels.
    static Engine::RectTransform* Pinned(const std::string& name, Engine::SceneObject* parent, Engine::Vector2 anchor,
                                         Engine::Vector2 offset, Engine::Vector2 size);
    // Pins a rectangle at one point of its parent as `Pinned` does, keeping its size.
    static Engine::RectTransform* Pin(Engine::RectTransform* rect, Engine::Vector2 anchor, Engine::Vector2 offset);
    // A rectangle of that size, centred in its parent until a stack places it.
    static Engine::RectTransform* Box(const std::string& name, Engine::SceneObject* parent, Engine::Vector2 size);
    // A text filling its parent; with a table entry it follows the selected language.
    static Engine::Text* Label(Engine::SceneObject* parent, const std::string& text, int fontSize,
                               const std::string& entry = {});
    // A title row of the theme's width.
    static Engine::RectTransform* Title(Engine::SceneObject* parent, const std::string& text, const std::string& entry);
    // A rounded, sliced face in the theme's normal tint.
    static Engine::Image* Face(Engine::RectTransform* rect);
    // A themed button with its label; the theme's button width unless a size is given.
    static Engine::Button* Button(Engine::SceneObject* parent, const std::string& name, const std::string& text,
                                  const std::string& entry, Engine::Vector2 size = {});
    // A themed slider `height` tall: the track colour, the accent fill and a round knob in the
    // button tints. Its width is the caller's.
    static Engine::Slider* Slider(Engine::SceneObject* parent, const std::string& name, float height);
    // The screen's backdrop: the background gradient when `opaque`, else the dimming overlay.
    static void Backdrop(Engine::SceneObject* content, bool opaque);
    // The player's Credit balance on a small panel, kept up to date.
    static Engine::RectTransform* CreditBalance(Engine::SceneObject* parent, Engine::Vector2 anchor,
                                                Engine::Vector2 offset, Engine::Vector2 size = {200.f, 44.f});
    // A panel of the theme's panel colour behind a group of rows.
    static Engine::RectTransform* Panel(const std::string& name, Engine::SceneObject* parent, Engine::Vector2 size);

    // A settings row: its caption on the left, a previous/next text switch on the right.
    static NorvixGames::VixGUI::TextMultiSwitch* SwitchRow(Engine::SceneObject* parent, const std::string& name,
                                                           const std::string& caption, const std::string& entry);
    // A settings row: its caption on the left, a slider with its value on the right.
    static Engine::ControlsSlider* SliderRow(Engine::SceneObject* parent, const std::string& name,
                                             const std::string& caption, const std::string& entry, float min, float max,
                                             bool wholeNumbers);
    static float RowWidth();

    // Places the rectangles one under the other, centred on `x`, the first one's top edge at `top`
    // (from the parent's centre), `gap` or else the theme's gap apart. Returns the bottom edge of the last.
    static float StackDown(const std::vector<Engine::RectTransform*>& rows, float top, float x = 0.f,
                           std::optional<float> gap = {});
    // Stacks the rows inside the panel from its top, the theme's padding round them, and fits the
    // panel's height to them.
    static void StackInPanel(Engine::RectTransform* panel, const std::vector<Engine::RectTransform*>& rows);

    // A button of a screen: the screen's field it goes in, its object name, caption and table entry.
    template <class TScreen>
    struct ButtonEntry {
        Engine::Ref<Engine::Button> TScreen::*field;
        const char* name;
        const char* caption;
        const char* entry;
    };
    // Makes the buttons under `parent`, each into its field of the screen; their rectangles in order.
    template <class TScreen>
    static std::vector<Engine::RectTransform*> Buttons(TScreen* screen, Engine::SceneObject* parent,
                                                      const std::vector<ButtonEntry<TScreen>>& entries) {
        std::vector<Engine::RectTransform*> rows;
        for (const auto& e : entries) {
            screen->*e.field = Button(parent, e.name, e.caption, e.entry);
            rows.push_back(RectOf((screen->*e.field).Get()));
        }
        return rows;
    }

    static NorvixGames::FlexAnimation::FlexAnimator* Animator(const std::string& name, Engine::SceneObject* parent);

    // A screen on its own canvas whose show switches its content on and fades it in, on real time;
    // its hide fades it out and switches it off. The screen object stays active so its animators
    // keep running.
    template <class TScreen>
    static TScreen* MakeScreen(const std::string& name, Engine::SceneObject*& content) {
        using namespace NorvixGames::FlexAnimation;
        auto* object = ScaleWithScreen(Engine::UI::CreateCanvas(name))->GetSceneObject();
        auto* screen = object->AddComponent<TScreen>();

        content = Stretched("Content", object)->GetSceneObject();
        auto* group = content->AddComponent<Engine::CanvasGroup>();
        group->SetAlpha(0.f);
        // Hidden until first shown, as after a hide: an invisible screen must not take the pointer.
        content->SetActive(false);

        screen->show = Animator("Show", object);
        auto* on = screen->show->Animations().template Add<SceneObject_SetActiveAnimation>();
        on->sceneObject = content;
        on->setActive = true;
        auto* fadeIn = screen->show->Animations().template Add<PanelGroup_FadeAnimation>();
        fadeIn->panelGroup = group;
        fadeIn->alpha = 1.f;
        fadeIn->SetDuration(FadeDuration);

        screen->hide = Animator("Hide", object);
        auto* fadeOut = screen->hide->Animations().template Add<PanelGroup_FadeAnimation>();
        fadeOut->panelGroup = group;
        fadeOut->alpha = 0.f;
        fadeOut->SetDuration(FadeDuration);
        auto* off = screen->hide->Animations().template Add<SceneObject_SetActiveAnimation>();
        off->sceneObject = content;
        off->setActive = false;
        off->SetDelay(FadeDuration);

        screen->isShowing = false;
        return screen;
    }
};

} // namespace Content
