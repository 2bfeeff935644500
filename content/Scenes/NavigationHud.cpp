/*
 * Builds one HUD canvas with a compass strip, a minimap and a hidden large map over the whole
 * screen, and opens and closes that map. Build runs the three section builders; LargeMapPanel
 * leaves a reference to its panel in a function-local static, and the panel's own active flag is
 * the open state. The toggle input, the back key, the minimap button and the close button all end
 * in SetLargeMapOpen, which moves the map camera, the panel and the viewport together. While the
 * panel is up, drags and wheel turns on it become input axes.
 */
#include <string>
#include <vector>

#include "NorvixGames/MinimapSystem/LargeMap.h"
#include "NorvixGames/MinimapSystem/LargeMapRenderImage.h"
#include "NorvixGames/MinimapSystem/MinimapMarkTable.h"
#include "NorvixGames/MinimapSystem/MinimapMarkTableItem.h"
#include "NorvixGames/MinimapSystem/MinimapRenderImage.h"
#include "NorvixGames/Navigators/UIHorizontalCompass.h"
#include "NorvixGames/Navigators/UIHorizontalCompassMarker.h"
#include "NorvixGames/Utilities/ComponentExtensions.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "Project/Scripts/UI/Screens/UIPlayMenuScreen.h"
#include "content/Scenes/MapNavigation.h"
#include "content/UI/ScreenKit.h"
#include "content/UI/UITheme.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchInput.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/ui/LayoutGroup.h"

namespace Content {

namespace {

using namespace Engine;
using namespace NorvixGames::MinimapSystem;
using namespace NorvixGames::Navigators;

constexpr auto Pinned = &ScreenKit::Pinned;
// Wheel notches come in whole steps; a notch zooms as far as the zoom key held for this many frames.
constexpr float WheelNotch = 8.f;

// Turns drags and the wheel over the large map into its pan and zoom axes, for one frame each:
// the camera adds an axis every frame, so a movement must count once.
class LargeMapInput : public Behaviour, public IBeginDragHandler, public IDragHandler, public IScrollHandler {
public:
    // The published values change in Update, so its place among the other behaviours decides
    // whether a reader sees this frame's movement or the last one's.
    static constexpr int ExecutionOrder = -10;

    // The sources read the published pair through a captured this, so their tokens are kept and
    // must be handed back in OnDisable.
    void OnEnable() override {
        sources = {TouchInput::RegisterAxisSource(NavigationHud::MoveXInput, [this] { return current.x; }),
                   TouchInput::RegisterAxisSource(NavigationHud::MoveYInput, [this] { return current.y; }),
                   TouchInput::RegisterAxisSource(NavigationHud::ZoomInput, [this] { return currentZoom; })};
    }
    // Besides releasing the sources it drops movement that is still waiting; otherwise a drag cut
    // short by closing the map would jump the view when it opens again.
    void OnDisable() override {
        for (auto token : sources) TouchInput::UnregisterAxisSource(token);
        sources.clear();
        pending = current = {};
        pendingZoom = currentZoom = 0.f;
    }
    // Events gather in pending and are published here for one frame. Two drags of (3, 0) and (4,
    // 1) between updates give (7, 1) for one frame, then zero if nothing more comes.
    void Update() override {
        current = pending;
        currentZoom = pendingZoom;
        pending = {};
        pendingZoom = 0.f;
    }
    // Nothing to remember at the start of a drag: OnDrag adds up each event's own Delta and needs
    // no starting point.
    void OnBeginDrag(const PointerEventData&) override {}
    void OnDrag(const PointerEventData& eventData) override { pending = pending + eventData.Delta; }
    // Added up, not assigned, because several wheel events can arrive before the next Update:
    // deltas of 1 and 0.5 make a zoom of 12.
    void OnScroll(const PointerEventData& eventData) override { pendingZoom += eventData.ScrollDelta.y * WheelNotch; }

private:
    std::vector<TouchInput::SourceToken> sources;
    Vector2 pending, current;
    float pendingZoom = 0.f, currentZoom = 0.f;
};

// Opens and closes the large map by its input and the back key.
class LargeMapToggle : public Behaviour {
public:
    // The toggle input is tested first, so a frame with both presses acts on the map once. Closing
    // has no condition; opening by the key needs the play screen.
    void Update() override {
        const bool open = NavigationHud::IsLargeMapOpen();
        if (TouchInput::GetButtonDown(NavigationHud::ToggleInput)) {
            if (open) NavigationHud::SetLargeMapOpen(false);
            else if (PlayScreenShown()) NavigationHud::SetLargeMapOpen(true);
        } else if (open && TouchInput::GetButtonDown("Pause")) {
            NavigationHud::SetLargeMapOpen(false);
        }
    }

private:
    // Not from under a menu or a dialog.
    static bool PlayScreenShown() {
        using NorvixGames::VixGUI::ViewportManager;
        // A scene without a play screen has no menu flow to respect, so the map may open there.
        if (!ViewportManager::HasScreen<Project::UIPlayMenuScreen>()) return true;
        auto* play = ViewportManager::GetScreen<Project::UIPlayMenuScreen>();
        return play && play->IsLoaded();
    }
};

// Empty until LargeMapPanel fills it. A later build replaces the reference, so the open and close
// functions act on the panel built last.
Ref<SceneObject>& LargeMapPanelObject() {
    static Ref<SceneObject> panel;
    return panel;
}

// Covers the parent less the inset on each side: an inset of 6 in the 220 by 220 minimap frame
// leaves 208 by 208. The upper offsets are negative because they are measured inwards from the far
// corner.
RectTransform* Stretched(const std::string& name, SceneObject* parent, float inset = 0.f) {
    auto* rect = UI::CreateUIObject(name, parent);
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    rect->SetOffsetMin({inset, inset});
    rect->SetOffsetMax({-inset, -inset});
    return rect;
}

// Raycasts are off by default here so that decoration does not catch presses; a caller that wants
// clicks, such as the minimap frame, turns them on afterwards.
Image* Panel(RectTransform* rect, Color color) {
    auto* image = rect->GetSceneObject()->AddComponent<Image>();
    image->SetSprite(UITheme::RoundedSprite());
    image->SetImageKind(Image::Kind::Sliced);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// A strip across the top: icons slide along it with the bearing of their destination.
void CompassStrip(SceneObject* canvas) {
    const auto& theme = UITheme::Current();
    auto* strip = Pinned("CompassStrip", canvas, {0.5f, 1.f}, {0.f, -theme.spacing.padding},
                         {520.f, NavigationHud::CompassStripHeight});
    Panel(strip, theme.palette.overlay);
    // Cuts off icons that slide past the ends of the strip.
    strip->GetSceneObject()->AddComponent<RectMask>();
    auto* centre = Pinned("Centre", strip->GetSceneObject(), {0.5f, 0.f}, {}, {3.f, 12.f});
    centre->GetSceneObject()->AddComponent<Image>()->SetColor(theme.palette.text);
    auto* content = Stretched("Icons", strip->GetSceneObject());

    // Pattern for the markers, centred on its own pivot so that a position along the strip means
    // the middle of the icon.
    auto* icon = Pinned("CompassIcon", content->GetSceneObject(), {0.5f, 0.5f}, {}, {30.f, 30.f});
    icon->SetPivot({0.5f, 0.5f});
    auto* marker = icon->GetSceneObject()->AddComponent<UIHorizontalCompassMarker>();
    marker->iconImage = icon->GetSceneObject()->AddComponent<Image>();
    marker->iconImage->SetRaycastTarget(false);
    marker->panelGroup = icon->GetSceneObject()->AddComponent<CanvasGroup>();
    // The template itself must not show as a marker; it stays inactive and is just handed to the
    // compass below.
    icon->GetSceneObject()->SetActive(false);

    auto* compass = strip->GetSceneObject()->AddComponent<UIHorizontalCompass>();
    compass->markerTemplate = marker;
    compass->markerContent = content;
    compass->compass = MapNavigation::Compass();
}

void Minimap(SceneObject* canvas) {
    const auto& theme = UITheme::Current();
    auto* frame = Pinned("Minimap", canvas, {1.f, 1.f}, {-theme.spacing.padding, -theme.spacing.padding}, {220.f, 220.f});
    Panel(frame, theme.palette.panel);
    auto* view = Stretched("MinimapView", frame->GetSceneObject(), 6.f);
    // The picture lets presses through to the frame, whose image is the click target. The heading
    // mark and the hint do the same, so no part of the minimap is dead to a press.
    view->GetSceneObject()->AddComponent<RawImage>()->SetRaycastTarget(false);
    view->GetSceneObject()->AddComponent<MinimapRenderImage>();
    // Pinned to the centre and not moved or turned by this code. As a child of the view it is
    // drawn over the map picture.
    auto* car = Pinned("Heading", view->GetSceneObject(), {0.5f, 0.5f}, {}, {10.f, 16.f});
    car->SetPivot({0.5f, 0.5f});
    car->GetSceneObject()->AddComponent<Image>()->SetColor(theme.palette.accent);
    car->GetSceneObject()->GetComponent<Image>()->SetRaycastTarget(false);
    // The whole minimap is the button that opens the large map.
    frame->GetSceneObject()->GetComponent<Image>()->SetRaycastTarget(true);
    frame->GetSceneObject()->AddComponent<Button>()->OnClick.AddListener([] { NavigationHud::SetLargeMapOpen(true); });
    auto* hint = Pinned("MapHint", frame->GetSceneObject(), {0.5f, 0.f}, {0.f, 8.f}, {90.f, 26.f});
    Panel(hint, theme.palette.overlay);
    auto* label = ScreenKit::Label(hint->GetSceneObject(), "Map", theme.fontSizes.caption, "Map");
    label->SetRaycastTarget(false);
}

// The large map over the whole screen, with the legend of the map icons down its left side.
void LargeMapPanel(SceneObject* canvas) {
    const auto& theme = UITheme::Current();
    auto* panel = Stretched("LargeMapPanel", canvas);
    panel->GetSceneObject()->AddComponent<Image>()->SetColor(theme.palette.background);
    auto* view = Stretched("LargeMapView", panel->GetSceneObject(), theme.spacing.padding);
    // Unlike the minimap's picture, this one does not have its raycasts turned off: drags and
    // wheel turns must hit it to reach LargeMapInput on the same object.
    view->GetSceneObject()->AddComponent<RawImage>();
    view->GetSceneObject()->AddComponent<LargeMapRenderImage>();
    view->GetSceneObject()->AddComponent<LargeMapInput>();

    // Two paddings from the corner: one for the inset of the map view, one as the margin inside
    // it. The close button uses the same distance on the other side.
    auto* legend = Pinned("Legend", panel->GetSceneObject(), {0.f, 1.f}, {2.f * theme.spacing.padding, -2.f * theme.spacing.padding},
                          {220.f, 160.f});
    Panel(legend, theme.palette.overlay);
    auto* rows = Stretched("Rows", legend->GetSceneObject(), theme.spacing.gap);
    auto* layout = rows->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(theme.spacing.gap);

    // The template row hangs on the legend beside the Rows column, not in it, so the vertical
    // layout gives it no place among the real rows.
    auto* row = Pinned("LegendRow", legend->GetSceneObject(), {0.f, 1.f}, {}, {200.f, 32.f});
    auto* item = row->GetSceneObject()->AddComponent<MinimapMarkTableItem>();
    auto* icon = Pinned("Icon", row->GetSceneObject(), {0.f, 0.5f}, {}, {24.f, 24.f});
    item->iconImage = icon->GetSceneObject()->AddComponent<Image>();
    // Starts at 34 to clear the 24 wide icon by 10, and ends at 194 of the row's 200.
    auto* label = Pinned("Name", row->GetSceneObject(), {0.f, 0.5f}, {34.f, 0.f}, {160.f, 28.f});
    auto* text = label->GetSceneObject()->AddComponent<Text>();
    text->SetFontSize(theme.fontSizes.body);
    text->SetColor(theme.palette.text);
    item->nameString = NorvixGames::Utilities::ComponentExtensions::GetOrAddLocalizedTextEvent(text);

    auto* table = legend->GetSceneObject()->AddComponent<MinimapMarkTable>();
    table->itemTemplate = item;
    table->content = rows;

    auto* close = ScreenKit::Button(panel->GetSceneObject(), "Close", "\u2715", {},
                                    {theme.spacing.rowHeight, theme.spacing.rowHeight});
    ScreenKit::Pin(ScreenKit::RectOf(close), {1.f, 1.f}, {-2.f * theme.spacing.padding, -2.f * theme.spacing.padding});
    close->OnClick.AddListener([] { NavigationHud::SetLargeMapOpen(false); });
    // Hidden until the large map is switched on.
    panel->GetSceneObject()->SetActive(false);
    LargeMapPanelObject() = panel->GetSceneObject();
}

} // namespace

// Distance from the top of the canvas to the strip's lower edge. It repeats the offset and height
// used in CompassStrip, so the two must change together.
float NavigationHud::CompassStripBottom() { return UITheme::Current().spacing.padding + CompassStripHeight; }
// Reads the panel's own flag, so there is no second state to keep in step; before Build it answers
// false.
bool NavigationHud::IsLargeMapOpen() {
    auto* panel = LargeMapPanelObject().Get();
    return panel && panel->ActiveSelf();
}

// Over the play screen, which gives way as for the photo mode and comes back when it closes.
void NavigationHud::SetLargeMapOpen(bool open) {
    auto* panel = LargeMapPanelObject().Get();
    // A call that changes nothing must stop here: each opening puts the viewport aside and each
    // closing loads the previous one, so a second close in a row would step back once too often.
    // Without a map camera the panel stays as it is.
    if (!panel || panel->ActiveSelf() == open || !LargeMap::Camera()) return;
    using NorvixGames::VixGUI::ViewportManager;
    LargeMap::SetCameraState(open);
    panel->SetActive(open);
    if (open) ViewportManager::ChangeViewport(nullptr, true);
    else ViewportManager::LoadPreviousViewport();
}

void NavigationHud::Build() {
    auto* canvas = ScreenKit::ScaleWithScreen(UI::CreateCanvas(CanvasName));
    canvas->SetBand(CanvasBand::Hud);
    // Above the other HUD canvases: the large map covers the whole screen when it is on.
    canvas->SetSortingOrder(5);
    // The toggle sits on the canvas because the panel is inactive while the map is closed, and a
    // behaviour on it could not listen for the key that opens it.
    canvas->GetSceneObject()->AddComponent<LargeMapToggle>();
    CompassStrip(canvas->GetSceneObject());
    Minimap(canvas->GetSceneObject());
    LargeMapPanel(canvas->GetSceneObject());
}

} // namespace Content
