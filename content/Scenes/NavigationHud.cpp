#include <string>

#include "NorvixGames/MinimapSystem/LargeMapRenderImage.h"
#include "NorvixGames/MinimapSystem/MinimapMarkTable.h"
#include "NorvixGames/MinimapSystem/MinimapMarkTableItem.h"
#include "NorvixGames/MinimapSystem/MinimapRenderImage.h"
#include "NorvixGames/Navigators/UIHorizontalCompass.h"
#include "NorvixGames/Navigators/UIHorizontalCompassMarker.h"
#include "NorvixGames/Utilities/ComponentExtensions.h"
#include "content/Scenes/MapNavigation.h"
#include "content/UI/ScreenKit.h"
#include "content/UI/UITheme.h"
#include "engine/core/Transform.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/ui/CanvasGroup.h"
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

RectTransform* Stretched(const std::string& name, SceneObject* parent, float inset = 0.f) {
    auto* rect = UI::CreateUIObject(name, parent);
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    rect->SetOffsetMin({inset, inset});
    rect->SetOffsetMax({-inset, -inset});
    return rect;
}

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
    auto* strip = Pinned("CompassStrip", canvas, {0.5f, 1.f}, {0.f, -theme.spacing.padding}, {520.f, 44.f});
    Panel(strip, theme.palette.overlay);
    strip->GetSceneObject()->AddComponent<RectMask>();
    auto* centre = Pinned("Centre", strip->GetSceneObject(), {0.5f, 0.f}, {}, {3.f, 12.f});
    centre->GetSceneObject()->AddComponent<Image>()->SetColor(theme.palette.text);
    auto* content = Stretched("Icons", strip->GetSceneObject());

    auto* icon = Pinned("CompassIcon", content->GetSceneObject(), {0.5f, 0.5f}, {}, {30.f, 30.f});
    icon->SetPivot({0.5f, 0.5f});
    auto* marker = icon->GetSceneObject()->AddComponent<UIHorizontalCompassMarker>();
    marker->iconImage = icon->GetSceneObject()->AddComponent<Image>();
    marker->iconImage->SetRaycastTarget(false);
    marker->panelGroup = icon->GetSceneObject()->AddComponent<CanvasGroup>();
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
    view->GetSceneObject()->AddComponent<RawImage>()->SetRaycastTarget(false);
    view->GetSceneObject()->AddComponent<MinimapRenderImage>();
    auto* car = Pinned("Heading", view->GetSceneObject(), {0.5f, 0.5f}, {}, {10.f, 16.f});
    car->SetPivot({0.5f, 0.5f});
    car->GetSceneObject()->AddComponent<Image>()->SetColor(theme.palette.accent);
}

// The large map over the whole screen, with the legend of the map icons down its left side.
void LargeMapPanel(SceneObject* canvas) {
    const auto& theme = UITheme::Current();
    auto* panel = Stretched("LargeMapPanel", canvas);
    panel->GetSceneObject()->AddComponent<Image>()->SetColor(theme.palette.background);
    auto* view = Stretched("LargeMapView", panel->GetSceneObject(), theme.spacing.padding);
    view->GetSceneObject()->AddComponent<RawImage>()->SetRaycastTarget(false);
    view->GetSceneObject()->AddComponent<LargeMapRenderImage>();

    auto* legend = Pinned("Legend", panel->GetSceneObject(), {0.f, 1.f}, {2.f * theme.spacing.padding, -2.f * theme.spacing.padding},
                          {220.f, 160.f});
    Panel(legend, theme.palette.overlay);
    auto* rows = Stretched("Rows", legend->GetSceneObject(), theme.spacing.gap);
    auto* layout = rows->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(theme.spacing.gap);

    auto* row = Pinned("LegendRow", legend->GetSceneObject(), {0.f, 1.f}, {}, {200.f, 32.f});
    auto* item = row->GetSceneObject()->AddComponent<MinimapMarkTableItem>();
    auto* icon = Pinned("Icon", row->GetSceneObject(), {0.f, 0.5f}, {}, {24.f, 24.f});
    item->iconImage = icon->GetSceneObject()->AddComponent<Image>();
    auto* label = Pinned("Name", row->GetSceneObject(), {0.f, 0.5f}, {34.f, 0.f}, {160.f, 28.f});
    auto* text = label->GetSceneObject()->AddComponent<Text>();
    text->SetFontSize(theme.fontSizes.body);
    text->SetColor(theme.palette.text);
    item->nameString = NorvixGames::Utilities::ComponentExtensions::GetOrAddLocalizedTextEvent(text);

    auto* table = legend->GetSceneObject()->AddComponent<MinimapMarkTable>();
    table->itemTemplate = item;
    table->content = rows;
    // Hidden until the large map is switched on.
    panel->GetSceneObject()->SetActive(false);
}

} // namespace

void NavigationHud::Build() {
    auto* canvas = ScreenKit::ScaleWithScreen(UI::CreateCanvas(CanvasName));
    canvas->SetSortingOrder(5);
    CompassStrip(canvas->GetSceneObject());
    Minimap(canvas->GetSceneObject());
    LargeMapPanel(canvas->GetSceneObject());
}

} // namespace Content
